#pragma once

#include <span>
#include <string>

#include "data/config/Enums.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// One workplace of a building: locked, free or taken. A tap opens the worker picker.
class MonsterGirlItem : public Component {
public:
    void Describe(Fields& field) override;
    void Init(const std::string& uid, bool isCanChange, E_BuildingType type, int index);

private:
    void Awake() override;
    void OnClickChangeBtn() const;

    Handle<Node> _nullRoot, _buildRoot, _lockGo;
    Handle<Button> _nullBtn, _changeBtn;
    Handle<Image> _iconImage;
    Handle<Label> _desText;
    E_BuildingType _type = E_BuildingType::None;
    int _index = 0;
};

/// The workplaces below its node, in order.
class MonsterGirlItemList : public Component {
public:
    void Init(std::span<const std::string> uidList, bool isMaking, E_BuildingType type) const;
};
