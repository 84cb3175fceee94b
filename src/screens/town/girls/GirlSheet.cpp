/*
 * Fills the widgets that the girl screens share, one section per call, from a girl's bag item.
 * Each section looks up its own config rows by BaseID and unpacks the record with GirlRecord where
 * it needs one, so a screen can leave sections out. The exception is the skill locks, which work
 * on the cells that ShowGirl has filled. The cells are kept in member lists, and each call hands
 * the same list to the refresh again.
 */
#include "screens/town/girls/GirlSheet.h"

#include "battle/attributes/AttributeContainer.h"
#include "battle/director/BattleManager.h"
#include "battle/director/Equipment.h"
#include "data/config/GirlTables.h"
#include "data/config/ItemTables.h"
#include "engine/core/Lists.h"
#include "framework/TextHandle.h"
#include "screens/hero/equipment/EquipmentItem.h"
#include "screens/hero/skills/ShowSkillItem.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "screens/town/girls/GirlRecord.h"
#include "screens/town/girls/UITalentEntryPanel.h"
#include "ui/UIHandle.h"

void GirlSheet::ShowGirl(const BagItem& girl) {
    // Without a config row the name and the picture stay untouched, while level, talents and
    // skills still follow the record.
    if (const MonsterGirlCfg* kind = MonsterGirlCfg::GetDataById(girl.BaseID)) {
        SetText("Text_MonsterGirlName", TextHandle::GetText(kind->Name));
        SetSprite("Image_Avatar", kind->Avatar);
    }
    if (const ItemCfg* item = girl.Cfg()) SetOptionalText("Text_Story", item->Res);

    const GirlItemData data = GirlRecord(girl);
    SetText("Text_MonsterGirlLv", std::to_string(data.Lv));
    UIHandle::RefreshItemList(data.TalentList, _girlTalentItemList, GetUI<GirlTalentItem>("GirlTalentItem"));
    // An empty slot has a hidden row, so that each skill stays at the index of its unlock level.
    UIHandle::RefreshItemList(data.SkillList, _showSkillItemList, GetUI<ShowSkillItem>("ShowSkillItem"));
    // This has to come after the refresh, which fills the list of cells.
    for (const auto& cell : _showSkillItemList) cell->SetClickEnable();
}

void GirlSheet::ShowSkillLocks(const BagItem& girl) const {
    const int level = GirlRecord(girl).Lv;
    const std::vector<int> unlockLevels = GirlSkillUnlockLevels();
    for (size_t slot = 0; slot < _showSkillItemList.size(); ++slot) {
        // Cell and unlock level are paired by index. With unlock levels 1, 10 and 20, a girl of
        // level 10 has the second skill open, since 10 < 10 is false, and the third one covered
        // with 20 as the level to reach.
        const int needed = ElementOr(unlockLevels, slot);
        _showSkillItemList[slot]->SetLockState(level < needed, needed);
    }
}

void GirlSheet::ShowRace(const BagItem& girl) const {
    const MonsterGirlCfg* kind = MonsterGirlCfg::GetDataById(girl.BaseID);
    if (!kind) return;
    // Race and race talent are looked up separately, so a missing row for one does not suppress
    // the other.
    if (const auto* race = MonsterGirlRaceCfg::GetDataById(kind->Race)) {
        SetText("Text_Race", TextHandle::GetText(race->Name));
    }
    if (const auto* talent = MonsterGirlRaceTalentCfg::GetDataById(kind->RaceTalent)) {
        SetOptionalText("Text_RaceTalentName", talent->TalentName);
        SetText("Text_RaceDes", TextHandle::GetText(talent->TalentDes));
    }
}

void GirlSheet::ShowAttributes(const BagItem& girl) {
    using enum E_AttributeType;
    const GirlItemData data = GirlRecord(girl);
    const AttributeContainer stats =
        BattleManager::GetGirlAttrContainer(girl.BaseID, data.Lv, Equipment::OfOwnGirl(girl), data.TalentList);
    std::vector<SimpleAttrItem::AttrData> rows;
    for (const auto type : {Hp_Max, PhysicalDefense, MagicDefense, PhysicalAttack, MagicAttack, AttackSpeed}) {
        // The last value is the increase to show beside the total. It is zero here, while the
        // upgrade popup puts the previewed growth there.
        rows.push_back({static_cast<int>(type), stats.GetTotalValue(type), 0});
    }
    UIHandle::RefreshItemList(rows, _girlAttrItemList, GetUI<SimpleAttrItem>("SimpleAttrItem"));
}

const Rows<EquipmentItem>& GirlSheet::ShowEquipment(const BagItemList& pieces) {
    UIHandle::RefreshItemList(pieces, _girlEquipItemList, GetUI<EquipmentItem>("GirlEquipmentItem"));
    // The cells come back in the order of the pieces, so that a caller can attach click handlers
    // by index.
    return _girlEquipItemList;
}

void GirlSheet::SetOptionalText(std::string_view label, const std::string& textId) const {
    if (FindUIObject(label)) SetText(label, TextHandle::GetText(textId));
}
