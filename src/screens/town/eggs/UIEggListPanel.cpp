/*
 * Lists the bag's eggs and starts hatching the chosen one in the nest given on opening. Every
 * change of choice goes through Select, which keeps the highlight, the caption and the enter
 * button in step with _curItem.
 */
#include "screens/town/eggs/UIEggListPanel.h"

#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "engine/core/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "ui/widgets/Availability.h"

namespace {

std::string EggCaption(const BagItem& egg) {
    const ItemCfg* cfg = egg.Cfg();
    if (!cfg) return "";
    // Name and count on the first line, the text of Res on the second.
    return Format("{0} ×{1}\n{2}", TextHandle::GetText(cfg->Name), egg.Count, TextHandle::GetText(cfg->Res));
}

}  // namespace

void UIEggListPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Enter", &UIEggListPanel::OnClickEnter);
}

void UIEggListPanel::OnOpen(const Args& args) {
    _slot = args.Require<int>(0);
    const BagItemList eggs = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirlEgg);
    UIManager::Instance().RefreshItemList(eggs, _itemList, GetUIObject("Root_Item"));
    for (const auto& cell : _itemList) cell->SetClickCallback(std::bind_front(&UIEggListPanel::OnClickItem, this));
    GetUI<ScrollView>("Scroll_Item")->ScrollToStart();
    Show("Go_Empty", eggs.empty());
    // Drops a choice left from an earlier opening and makes the enter button unavailable.
    Select(nullptr);
}

// Tapping the chosen cell again takes the choice back.
void UIEggListPanel::OnClickItem(UIBagShowItem& cell) { Select(_curItem.Get() == &cell ? nullptr : &cell); }

void UIEggListPanel::Select(UIBagShowItem* cell) {
    // The old cell loses its highlight before _curItem is overwritten, as nothing else remembers
    // it.
    if (_curItem) _curItem->UnSelect();
    _curItem = cell;
    if (cell) cell->Select();
    SetText("Text_Egg", cell ? EggCaption(*cell->Item()) : TextHandle::GetText("请选择一枚蛋"));
    SetAvailable(GetUI<Button>("Button_Enter"), cell != nullptr);
}

void UIEggListPanel::OnClickEnter() {
    if (!_curItem) return;
    GameClientManager::Instance().StartHatchEgg(_slot, _curItem->Item()->ID);
    CloseSelf();
}
