/*
 * Lists the hero's skills as selectable rows, and equips, unequips or upgrades them through server
 * requests. Two pieces of state steer the panel, the chosen slot and the selected row, and the
 * equip button depends on both. A full refresh goes from the slot icons to the row list and on to
 * the details of the selected row; a new sort order enters that path at the list. Opening sets the
 * slot before the list is built, because selecting a row already reads it.
 */
#include "screens/hero/skills/UISkillPanel.h"

#include <algorithm>

#include "data/config/ItemTables.h"
#include "data/config/SkillTables.h"
#include "data/items/ItemHandle.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/skills/HeroSkills.h"
#include "ui/UIHandle.h"
#include "ui/items/ItemPicture.h"
#include "ui/widgets/Availability.h"

void SkillSlotItem::Describe(Fields& field) {
    SelectableItem::Describe(field);
    field("frameImage", _frameImage);
    field("iconImage", _iconImage);
    field("lvGo", _lvGo);
    field("lvText", _lvText);
    field("goSlot", _goSlot);
    field("slotText", _slotText);
    field("lockGo", _lockGo);
}

void SkillSlotItem::OnInit(const SkillDataPtr& data) {
    _data = data;
    _cfg = HeroSkills::CfgOf(*data);
    _isCanLvUpOrUnlock = HeroSkills::CanLevelUp(*data);
    _iconImage->Picture = HeroSkills::Icon(*data);
    _frameImage->Picture = HeroSkills::NextFrame(*data);
    // Level 0 stands for a skill not learned yet, which gets the lock and no level badge; a skill
    // at level 3 gets the badge with a 3 and no lock.
    _lockGo->SetActive(data->Lv == 0);
    _lvGo->SetActive(data->Lv > 0);
    _lvText->Text = std::to_string(data->Lv);
    // Slot 0 means that the skill is not equipped, so only 1 and up show a number.
    _goSlot->SetActive(data->Slot > 0);
    _slotText->Text = std::to_string(data->Slot);
    // Binding drops the selection mark; RefreshSkillList puts it back on the current row
    // afterwards.
    UnSelect();
}

void UISkillPanel::GetUIComponents() { _toggleList = GetUI<ToggleGroup>("ToggleGroup")->Toggles(); }

void UISkillPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    // Slots count from 1 and toggles from 0, so the first toggle picks slot 1. Only a toggle that
    // turns on acts, or the one going off in the same switch would select its own slot again.
    for (int slot = 1; slot <= std::ssize(_toggleList); ++slot) {
        _toggleList[slot - 1]->OnValueChanged.Add(this, [this, slot](bool isOn) {
            if (isOn) SelectSlot(slot);
        });
    }
    GetUI<Dropdown>("Dropdown_Sort")->OnValueChanged.Add(this, [this](int) { RefreshSkillList(); });
    OnClick("Button_Equip", &UISkillPanel::OnClickEquip);
    OnClick("Button_Unequip", &UISkillPanel::OnClickUnequip);
    OnClick("Button_Upgrade", [] { GameClientManager::Instance().PlayerUpgradeSkill(); });
}

void UISkillPanel::OnOpen(const Args& args) {
    const auto skill = args.GetOr<SkillDataPtr>(0);
    // Cleared before the list is built, or RefreshSkillList would select the row left from the
    // last opening.
    _curItem = nullptr;
    // A passed skill brings its own slot, and argument 1 is then not read. With a null skill the
    // slot must be there.
    SelectSlot(skill ? skill->Slot : args.Require<int>(1));
    SaveData::Instance().Read(ItemType::SkillChip);
    Listen(EventKey::RefreshPlayerSkill, &UISkillPanel::RefreshPlayerSkill);
    RefreshPlayerSkill();

    Show("Root_Select", !_skillItemList.empty());
    for (SkillSlotItem* row : _skillItemList) {
        // The first row is taken because nothing is selected yet, and a later one replaces it if
        // it holds the passed skill: for a skill in row three, row one is selected and then row
        // three. Pointers are compared, so the argument must be the same record object as in the
        // list, not an equal copy.
        if (!_curItem || row->Record() == skill) SelectSkillItem(*row);
    }
    GetUI<ScrollView>("Scroll_Item")->ScrollToStart();
}

void UISkillPanel::SelectSlot(int slot) {
    _slot = slot;
    // Set without notifying, so that the toggle's listener does not call back into this method. A
    // slot that has no toggle leaves the toggles as they are.
    if (const Handle<Toggle> toggle = ElementOr(_toggleList, slot - 1)) toggle->SetIsOnWithoutNotify(true);
    RefreshSelectState();
}

void UISkillPanel::RefreshPlayerSkill() {
    for (int slot = 1; slot <= HeroSkills::SlotCount; ++slot) {
        const SkillDataPtr skill = HeroSkills::GetEquipSkill(slot);
        const Handle<Image> icon = GetUI<Image>(Format("Image_Slot{0}", slot));
        icon->Picture = skill ? HeroSkills::Icon(*skill) : nullptr;
        // A slot without a skill, or whose skill has no picture, hides its image instead of
        // drawing a blank one.
        icon->SetActive(icon->Picture != nullptr);
    }
    RefreshSkillList();
}

void UISkillPanel::RefreshSkillList() {
    const HeroSkills::Order order{GetUI<Dropdown>("Dropdown_Sort")->Value()};
    const SkillDataList skills = HeroSkills::Sorted(HeroSkills::All(), order);
    UIHandle::RefreshItemList(skills, _skillItemList, GetUI<SkillSlotItem>("SkillSlotItem"));
    for (SkillSlotItem* row : _skillItemList) row->RegistClickEvent([this](SkillSlotItem& tapped) { SelectSkillItem(tapped); });
    // The row is selected again, not the skill: the details are drawn from whatever record the row
    // holds now.
    if (_curItem) SelectSkillItem(*_curItem);
    // One skill that can rise is enough, because the upgrade request names none. Inactive rows are
    // skipped, as their flag may come from an earlier, longer list.
    SetAvailable(GetUI<Button>("Button_Upgrade"), std::ranges::any_of(_skillItemList, [](const Handle<SkillSlotItem>& row) {
                     return row->GetNode().IsActive() && row->IsCanLvUpOrUnlock();
                 }));
}

void UISkillPanel::SelectSkillItem(SkillSlotItem& item) {
    // Has to come first, since RefreshSelectState reads the current row.
    MoveSelection(_curItem, &item);
    RefreshSelectState();
    const SkillServerData& skill = *item.Record();
    if (const SkillCfg* cfg = item.Cfg()) {
        SetSprite("Image_Icon", cfg->Icon);
        SetText("Text_Name", TextHandle::GetText(cfg->Name));
        SetText("Text_Des", TextHandle::GetText(cfg->Res));
    }
    GetUI<Image>("Image_Frame")->Picture = GetUI<Image>("Image_CostItemFrame")->Picture = HeroSkills::NextFrame(skill);
    SetText("Text_Lv", std::to_string(skill.Lv));
    Show("Root_CurLv", skill.Lv > 0);
    ShowCost(skill);
}

// Runs when the slot changes and when the row changes. The skill must be learned and not already
// sit in the chosen slot: one of level 2 in slot 1 can be moved to slot 2, but not equipped to
// slot 1 again.
void UISkillPanel::RefreshSelectState() {
    if (!_curItem) return;
    const SkillServerData& skill = *_curItem->Record();
    SetAvailable(GetUI<Button>("Button_Equip"), skill.Lv > 0 && skill.Slot != _slot);
}

void UISkillPanel::ShowCost(const SkillServerData& skill) {
    // No next cost means that the skill is at its top level, so the cost block gives way to the
    // top-level mark and nothing below applies.
    const SkillXCostCfg* cost = HeroSkills::NextCost(skill);
    Show("Root_Cost", cost != nullptr);
    Show("Go_TopLevel", cost == nullptr);
    if (!cost) return;
    const int64_t have = ItemHandle::GetItemCount(cost->Cost);
    ShowItemPicture(ItemCfg::GetDataById(cost->Cost), GetUI<Image>("Image_CostItem"));
    // With 30 items held and a cost of 40 the bar fills to 0.75 and the text reads 30/40.
    GetUI<Image>("Image_ExpProgress")->FillAmount = Fraction(have, cost->CostCount);
    SetText("Text_ExpProgress", Format("{0}/{1}", have, cost->CostCount));
}

// The replies apply what was sent: the selection may have moved on by then.
void UISkillPanel::OnClickEquip() {
    if (!_curItem) return;
    const int id = _curItem->Record()->Id, slot = _slot;
    GameClientManager::Instance().PlayerEquipSkill(id, slot, [id, slot](const std::string&) { HeroSkills::MoveToSlot(id, slot); });
}

void UISkillPanel::OnClickUnequip() {
    if (!_curItem) return;
    const int id = _curItem->Record()->Id;
    GameClientManager::Instance().PlayerUnEquipSkill(id, _slot, [id](const std::string&) { HeroSkills::MoveToSlot(id, 0); });
}
