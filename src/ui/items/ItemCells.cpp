/*
 * Binds item cells made in code: each finds its item's config, draws the picture and clears the
 * selection mark. A cell is reused for new data, so SetData resets whatever the last binding left.
 */
#include "ui/items/ItemCells.h"

#include <utility>

#include "data/config/ItemTables.h"
#include "engine/core/Text.h"
#include "engine/widgets/Image.h"
#include "ui/items/ItemPicture.h"
#include "ui/popups/UIItemPanel.h"
#include "ui/widgets/LongClickButton.h"

// The body can stay in this file because both cell classes that call it are defined here.
template <class TData>
void ItemCell<TData>::ShowUnselected(const ItemCfg* item) {
    ShowItemPicture(item, UIBase::GetUI<Image>("Image_Icon"), UIBase::GetUI<Image>("Image_Frame"));
    UnSelect();
}

void UIBagShowItem::SetData(const BagItemPtr& item, int index) {
    ItemCell::SetData(item, index);
    _item = item;
    // Rebinding turns clicks off, so SetClickCallback has to follow SetData.
    _btn->Interactable = false;
    ShowUnselected(item ? item->Cfg() : nullptr);
}

void UIBagShowItem::SetClickCallback(std::function<void(UIBagShowItem&)> callback) {
    _btn->Interactable = true;
    // Under one tag each callback replaces the last, while the click sound stays.
    _btn->OnClick.Add(this, "callback", [this, callback = std::move(callback)] {
        if (callback) callback(*this);
    });
}

void UIBagShowItem::GetUIComponents() { _btn = GetNode().GetComponent<LongClickButton>(); }

void UIBagShowItem::AddUIListeners() {
    // Reads _item at the time of the press, so this one listener serves later bindings too.
    _btn->OnLongButtonClick.Add(this, [this] { UIItemPanel::ShowItem(_item); });
}

void UIShowItem::SetData(const std::string& text, int index) {
    ItemCell::SetData(text, index);
    // "1001:5" gives 1001; a text that does not start with a number gives 0.
    _itemId = ParseNumber<int>(Split(text, ':').front()).value_or(0);
    ShowUnselected(ItemCfg::GetDataById(_itemId));
}
