/*
 * Shows one girl of the player's roster in full and lets the player step through the others.
 * Opening stores the girl and a snapshot of the roster, and each step replaces the current girl
 * and redraws the sheet. The upgrade popup reports back through RefreshMonsterGirlData, which
 * redraws the same girl. Worn pieces are sorted into fixed slots first, so that a tapped cell can
 * be turned back into a slot type.
 */
#include "screens/town/girls/UISelectGirlPanel.h"

#include <algorithm>

#include "battle/director/Equipment.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "framework/EventKey.h"
#include "screens/hero/equipment/EquipmentItem.h"
#include "screens/hero/equipment/UIEquipmentPanel.h"
#include "screens/town/girls/UIGirlUpgradePanel.h"
#include "screens/town/girls/UITalentEntryPanel.h"
#include "ui/UIManager.h"

namespace {

constexpr int FirstGirlSlot = static_cast<int>(E_SlotType::GirlWeapon);
constexpr int GirlSlotCount = 3;

/// Her weapon, armour and ring, null where she has none. A piece of any other kind counts as a weapon.
BagItemList EquipmentBySlot(const BagItem& girl) {
    // The list has three entries from the start, so the cells keep their places when nothing is
    // worn.
    BagItemList slots(GirlSlotCount);
    for (const BagItemPtr& piece : Equipment::OfOwnGirl(girl)) {
        const ItemCfg* cfg = piece ? piece->Cfg() : nullptr;
        if (!cfg) continue;
        const int index = cfg->Sheath - FirstGirlSlot;
        // The index is the distance from the weapon slot: 1 and 2 are used as they are, while 0,
        // negative values and anything from 3 up go to entry 0. If two pieces share an entry, the
        // later one stays.
        slots[index > 0 && index < GirlSlotCount ? index : 0] = piece;
    }
    return slots;
}

}  // namespace

void UISelectGirlPanel::AddUIListeners() {
    CloseOn({"Button_BackToGirl"}, false);
    OnClick("Button_LevelUp", &UISelectGirlPanel::OnClickMonsterLevelUp);
    OnClick("Button_ChangeMonsterGirlEquip", &UISelectGirlPanel::OnClickMonsterGrilEquip);
    OnClick("Button_LeftMonsterGirl", &UISelectGirlPanel::OnClickLeftMonsterGirl);
    OnClick("Button_RightMonsterGirl", &UISelectGirlPanel::OnClickRightMonsterGirl);
    OnClick("Button_Talent", [this] { UITalentEntryPanel::OpenFor(_curGirlBagItem); });
}

void UISelectGirlPanel::OnOpen(const Args& args) {
    _curGirlBagItem = args.Require<BagItemPtr>(0);
    _girlItemList = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl);
    RefreshMonsterGirlData();
    Listen(EventKey::RefreshMonsterGirlData, &UISelectGirlPanel::RefreshMonsterGirlData);
}

void UISelectGirlPanel::RefreshMonsterGirlData() {
    const BagItem& girl = *_curGirlBagItem;
    _sheet.ShowGirl(girl);
    _sheet.ShowSkillLocks(girl);
    _sheet.ShowRace(girl);
    _sheet.ShowAttributes(girl);
    for (int index = 0; const auto& cell : _sheet.ShowEquipment(EquipmentBySlot(girl))) {
        // The slot number is captured by value, so each cell keeps its own after the loop has
        // moved on.
        cell->RegistClickEvent([this, slot = index++](EquipmentItem&) { ClickGirlEquip(slot); });
    }
}

void UISelectGirlPanel::Step(int offset) {
    // An empty roster would make the remainder below divide by zero.
    if (_girlItemList.empty()) return;
    const auto count = std::ssize(_girlItemList);
    const auto index = std::ranges::find(_girlItemList, _curGirlBagItem) - _girlItemList.begin();
    // Adding the count keeps the sum from going negative on a step back. With three girls, going
    // left from index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
    _curGirlBagItem = _girlItemList[(index + count + offset) % count];
    RefreshMonsterGirlData();
}

void UISelectGirlPanel::OnClickMonsterLevelUp() {
    UIManager::Instance().OpenPanel<UIGirlUpgradePanel>(true, E_PanelLayer::Middle, {_curGirlBagItem});
}

void UISelectGirlPanel::ClickGirlEquip(int index) const {
    // Reverses the subtraction in EquipmentBySlot: index 0 is the weapon slot, and the following
    // cells are the slot types after it.
    UIManager::Instance().OpenPanel<UIEquipmentPanel>(
        true, E_PanelLayer::Middle, {false, _curGirlBagItem, _curGirlBagItem->ID, FirstGirlSlot + index});
}
