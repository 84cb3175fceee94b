#pragma once

#include <functional>
#include <string>

#include "data/items/BagItem.h"
#include "ui/base/UIItemBase.h"

class LongClickButton;
struct ItemCfg;

/// What the cells that are made in code share: an icon in its grade frame, and a selection mark.
template <class TData>
class ItemCell : public UIItemBase<TData> {
public:
    void Select() { this->Show("Go_Select", true); }
    void UnSelect() { this->Show("Go_Select", false); }

protected:
    void ShowUnselected(const ItemCfg* item);
};

/// A cell of an item picker. A long press opens the item's details, whether or not the cell is clickable.
class UIBagShowItem : public ItemCell<BagItemPtr> {
public:
    /// Leaves the cell unselected and not clickable.
    void SetData(const BagItemPtr& item, int index) override;
    void SetClickCallback(std::function<void(UIBagShowItem&)> callback);

    const BagItemPtr& Item() const { return _item; }

protected:
    void GetUIComponents() override;
    void AddUIListeners() override;

private:
    Handle<LongClickButton> _btn;
    BagItemPtr _item;
};

/// The picture of the item that an "id:count" text names.
class UIShowItem : public ItemCell<std::string> {
public:
    void SetData(const std::string& text, int index) override;

    int ItemId() const { return _itemId; }

private:
    int _itemId = 0;
};
