/*
 * Shows the level, gains and price of the hero's slots and asks the server for upgrades. A tap
 * sends the request, and the reply raises the level in GameDataManager without touching the row.
 * The rows redraw when the panel hears SlotUpgraded or RefreshCurrency, and each then reads its
 * level, attributes and item count afresh.
 */
#include "screens/hero/equipment/UISlotUpgradePanel.h"

#include <fmt/core.h>

#include "battle/attributes/AttributeType.h"
#include "data/config/CfgHandle.h"
#include "data/config/EquipTables.h"
#include "data/config/ItemTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "ui/UIHandle.h"
#include "ui/items/ItemPicture.h"
#include "ui/widgets/Availability.h"

namespace {

// Scales channels from 0 to 1 up to 255 and leaves out alpha: red 1, green 0.2 and blue 0 give
// "FF3300", as the colour tag in ShowCost needs it.
std::string HexOf(const Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", RoundToInt(color.R * 255), RoundToInt(color.G * 255), RoundToInt(color.B * 255));
}

}  // namespace

void UISlotUpgradeItem::Describe(Fields& field) {
    field("type", _type);
    field("item", _item);
    field("lvText", _lvText);
    field("itemIcon", _itemIcon);
    field("itemCount", _itemCount);
    field("upgradeBtn", _upgradeBtn);
    field("normalColor", _normalColor);
    field("redColor", _redColor);
}

void UISlotUpgradeItem::Awake() { _upgradeBtn->OnClick.Add(this, &UISlotUpgradeItem::OnClick); }

void UISlotUpgradeItem::Refresh() {
    const int lv = GameDataManager::Instance().GetSlotLv(_type);
    _lvText->Text = std::to_string(lv);
    const EquipPositionCfg* level = CfgHandle::GetEquipPositionCfg(static_cast<int>(_type), lv);
    // Without a table row for this level the button is disabled, and the gains and cost keep what
    // they showed before.
    if (!level) return SetAvailable(_upgradeBtn, false);
    ShowGains(*level);
    ShowCost(*level);
}

void UISlotUpgradeItem::ShowGains(const EquipPositionCfg& level) {
    std::vector<AttrLine> lines;
    for (const AttrLine& gain : SimpleAttrItem::Parse(level.Attr)) {
        // Pairs the hero's present total with the gain: a total of 500 and a gain of 20 become one
        // line with both numbers.
        lines.push_back({gain.AttrId, GameDataManager::Instance().GetPlayerAttr(E_AttributeType{gain.AttrId}), gain.Value});
    }
    UIHandle::RefreshItemList(lines, _itemList, _item);
}

void UISlotUpgradeItem::ShowCost(const EquipPositionCfg& level) {
    const int64_t have = ItemHandle::GetItemCount(level.ItemId);
    // A cost of 0 or less marks the top level. Having 80 of 100 is short, while at a cost of 0
    // nothing is short and isTop alone disables the button.
    const bool isShort = have < level.Cost, isTop = level.Cost <= 0;
    ShowItemPicture(ItemCfg::GetDataById(level.ItemId), _itemIcon);
    _itemCount->Text = Format("<color=#{0}>{1}</color>/{2}", HexOf(isShort ? _redColor : _normalColor), have, level.Cost);
    _upgradeBtn->GetNode().GetComponentInChildren<Label>(Search::IncludeInactive)->Text = TextHandle::GetText(isTop ? "满级" : "升级");
    SetAvailable(_upgradeBtn, !isShort && !isTop);
    // The count's width changes with its digits, so its parent is laid out again once the text is
    // set.
    Layout::Rebuild(*_itemCount->GetNode().Parent());
}

void UISlotUpgradeItem::OnClick() {
    // The reply captures the slot and not the row, so it can still be applied after the popup has
    // closed.
    GameClientManager::Instance().UpgradeSlot(static_cast<int>(_type), [slot = _type](const std::string&) { GameDataManager::Instance().SlotUpgrade(slot); });
}

void UISlotUpgradePanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Resolve", &UISlotUpgradePanel::OnClickResolve);
}

void UISlotUpgradePanel::OnOpen(const Args&) {
    Listen(EventKey::SlotUpgraded, &UISlotUpgradePanel::OnRefresh);
    // The fights go on behind the popup, and the gold that they bring in pays for the upgrades.
    Listen(EventKey::RefreshCurrency, &UISlotUpgradePanel::OnRefresh);
}

void UISlotUpgradePanel::OnRefresh(const Args&) {
    // The rows are placed in the template, each with its own slot type, so they are looked up and
    // not built from a list.
    for (UISlotUpgradeItem* row : GetNode().GetComponentsInChildren<UISlotUpgradeItem>()) row->Refresh();
}

void UISlotUpgradePanel::OnClickResolve() {
    constexpr int DismantleJump = 10014;
    CloseSelf();
    UIHandle::Jump(DismantleJump);
}
