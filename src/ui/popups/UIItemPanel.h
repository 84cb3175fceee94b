#pragma once

#include "data/items/BagItem.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class EntryAttrItem;
class RewardItem;
class SimpleAttrChangeItem;

/// One item in detail; a box of the bag can be opened here. Argument: the BagItemPtr, which may be a mere preview.
class UIItemPanel : public UIPopupBase {
public:
    /// Opens the popup as every screen does: animated, on the middle layer.
    static void ShowItem(const BagItemPtr& item);

protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    void ShowEquipment(const ItemCfg& cfg);
    void SelectCount(int64_t count);
    void OpenBoxes();

    BagItemPtr _item;
    int _count = 1;
    Rows<RewardItem> _rewardItemList;
    Rows<EntryAttrItem> _entryItemList;
    Rows<SimpleAttrChangeItem> _attrItemList;
};
