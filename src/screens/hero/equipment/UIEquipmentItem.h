#pragma once

#include "data/items/BagItem.h"
#include "engine/widgets/Image.h"
#include "ui/base/UIItemBase.h"
#include "ui/items/ItemPicture.h"

/// The picture of a piece of equipment, for lists that are made in code. Null leaves the cell blank.
class UIEquipmentItem : public UIItemBase<BagItemPtr> {
public:
    void SetData(const BagItemPtr& item, int index) override {
        UIItemBase::SetData(item, index);
        Item = item;
        Show("Root", item != nullptr);
        if (item) ShowItemPicture(item->Cfg(), GetUI<Image>("Image_Icon"), GetUI<Image>("Image_Frame"));
    }

    BagItemPtr Item;
};
