#pragma once

#include "ui/UIManager.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"
#include "ui/items/ItemCells.h"

class SuitItem;

/// Uses a suit stone on a piece of equipment. Arguments: {the piece}.
class UISuitStonePanel : public UIPopupBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    void ShowStones();
    void SelectStone(UIBagShowItem& cell);
    void OnClickUse();

    BagItemPtr _curBagItem;
    Handle<UIBagShowItem> _curItem;
    Items<UIBagShowItem> _showItemList;
    Rows<SuitItem> _itemList;
};
