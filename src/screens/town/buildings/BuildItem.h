#pragma once

#include <memory>
#include <vector>

#include "data/town/BuildData.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// One production slot of a workshop: locked, empty or busy with an order.
class BuildItem : public Component {
public:
    void Describe(Fields& field) override;
    /// Slots count from 1; an empty one may have no record.
    void Init(std::shared_ptr<BuildData> data, E_BuildingType type, int slot);

private:
    void Awake() override;
    void Update() override;

    void OnClickGet() const;
    void OnClickCancelBuild() const;
    void OnClickNullBtn() const;

    Handle<Node> _nullRoot, _buildRoot, _lockGo;
    Handle<Button> _nullBtn, _getBtn, _cancelBtn;
    Handle<Image> _iconImage;
    Handle<Label> _nameText, _buildProgressText, _resideTimeText;
    std::shared_ptr<BuildData> _data;
    int _slot = 0;
    E_BuildingType _type = E_BuildingType::None;
};

/// The slots below its node, in order.
class BuildItemList : public Component {
public:
    void Init(const std::vector<std::shared_ptr<BuildData>>& dataList, E_BuildingType type) const;
};
