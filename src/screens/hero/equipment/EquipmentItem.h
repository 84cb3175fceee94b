#pragma once

#include "data/items/BagItem.h"
#include "ui/items/SelectableItem.h"

class Image;
class Label;

/// A piece of equipment with its level and worn mark, or for null an empty frame. Binding unselects it.
class EquipmentItem : public SelectableItem<EquipmentItem, BagItemPtr> {
public:
    void Describe(Fields& field) override;

    const BagItemPtr& Item() const { return _item; }
    const ItemCfg* Cfg() const { return _cfg; }

protected:
    void OnInit(const BagItemPtr& item) override;

private:
    Handle<Image> _frameImage, _iconImage;
    Handle<Label> _lvText;
    Handle<Node> _root, _isEquip;
    BagItemPtr _item;
    const ItemCfg* _cfg = nullptr;
};
