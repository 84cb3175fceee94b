#pragma once

#include <memory>

#include "screens/town/buildings/BuildingPages.h"

class Button;
class Image;
class Label;

/// The canteen's page: the dish whose effect is running, or an empty table.
class CanteenPanel : public BuildingPage {
public:
    CanteenPanel() : BuildingPage(E_BuildingType::Canteen) {}

    void Describe(Fields& field) override;

private:
    void Awake() override;
    void Update() override;
    void Show(const BuildingData& building) override;
    void OnClickChange() const;

    Handle<Node> _nullRoot, _normalRoot;
    Handle<Button> _buffBtn, _changeBtn;
    Handle<Image> _buffIcon;
    Handle<Label> _buffName, _buffDes, _resideTime;
    std::shared_ptr<BuildData> _data;
};
