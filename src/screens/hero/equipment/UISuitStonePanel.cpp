/*
 * Lets the player pick a stack of suit stones from the bag and spend one stone on the piece that
 * the popup was opened for. Opening keeps the piece and draws the stacks; tapping a cell moves the
 * selection and redraws the details. Confirming asks the server first, and the local records
 * change only once the reply arrives.
 */
#include "screens/hero/equipment/UISuitStonePanel.h"

#include <stdexcept>

#include "data/config/EquipTables.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "engine/widgets/Button.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/equipment/UISuitPanel.h"
#include "screens/hero/equipment/Wearing.h"
#include "ui/TipHandle.h"
#include "ui/UIHandle.h"
#include "ui/items/SelectableItem.h"
#include "ui/widgets/Availability.h"

void UISuitStonePanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Use", &UISuitStonePanel::OnClickUse);
}

void UISuitStonePanel::OnOpen(const Args& args) {
    _curBagItem = args.Require<BagItemPtr>(0);
    if (!_curBagItem) throw std::invalid_argument("no such piece");
    ShowStones();
}

void UISuitStonePanel::ShowStones() {
    const BagItemList stones = BagManager::Instance().GetBagItemListByItemType(ItemType::SuitStone);
    UIManager::Instance().RefreshItemList(stones, _showItemList, GetUIObject("Root_Item"));
    for (const auto& cell : _showItemList) cell->SetClickCallback([this](UIBagShowItem& tapped) { SelectStone(tapped); });
    Show("Root_CurSelect", !stones.empty());
    Show("Go_Empty", stones.empty());
    // OnClickUse needs a selected cell, so the button is available only when there is a first
    // stack to select.
    SetAvailable(GetUI<Button>("Button_Use"), !stones.empty());
    if (!stones.empty()) SelectStone(*_showItemList.at(0));
}

void UISuitStonePanel::SelectStone(UIBagShowItem& cell) {
    MoveSelection(_curItem, &cell);
    const ItemCfg* item = cell.Item()->Cfg();
    const EquipSuitStoneCfg* stone = EquipSuitStoneCfg::GetDataById(cell.Item()->BaseID);
    if (!item || !stone) return;
    SetSprite("Image_Icon", item->Icon);
    SetText("Text_Name", TextHandle::GetText(item->Name));
    // Lists the rows of the suit that the stone gives, by the same SuitId that Wearing::AddSuit
    // writes to the piece.
    UIHandle::RefreshItemList(EquipSuitCfg::GetGroupDataListByGroupId("Group_id", stone->SuitId), _itemList, GetUI<SuitItem>("SuitItem"));
}

void UISuitStonePanel::OnClickUse() {
    // Another tap or another opening can change both fields before the reply, so the callback gets
    // its own handles to what was sent.
    const BagItemPtr piece = _curBagItem, stones = _curItem->Item();
    GameClientManager::Instance().AddSuit(piece->ID, stones->ID, [this, piece, stones](const std::string&) {
        Wearing::AddSuit(*piece, *stones);
        TipHandle::ShowSmallTip("套装获取成功");
        // Meanwhile the popup may have been opened for another piece.
        if (piece == _curBagItem) {
            UIManager::Instance().ClosePanel<UISuitStonePanel>(false);
        } else {
            ShowStones();
        }
    });
}
