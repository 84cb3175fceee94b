#pragma once

#include "ui/UIManager.h"
#include "ui/base/UIPopupBase.h"
#include "ui/items/ItemCells.h"

/// Picks the egg for a free nest. Argument: the nest's slot number.
class UIEggListPanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnClickItem(UIBagShowItem& cell);
    void Select(UIBagShowItem* cell);
    void OnClickEnter();

    Items<UIBagShowItem> _itemList;
    Handle<UIBagShowItem> _curItem;
    int _slot = 0;
};
