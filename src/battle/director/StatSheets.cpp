// The stat sheets and skill lists of the hero, the girls and the monsters.

#include <fmt/core.h>

#include <algorithm>

#include "battle/attributes/AttributeText.h"
#include "battle/director/BattleManager.h"
#include "battle/director/Equipment.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/CfgHandle.h"
#include "data/config/EquipTables.h"
#include "data/config/GirlTables.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "data/config/StageTables.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "framework/ActionManager.h"
#include "framework/AdvDebug.h"
#include "framework/EventKey.h"

using enum E_AttributeType;
using Equipment::SuitBonus;

namespace {

// A plain attribute sums its grants. One that the table bounds keeps only the last, and loses its modifiers: so the
// table bounds no attribute that more than one source grants.
void InitAttribute(E_AttributeType attrType, float defaultValue, AttributeContainer& attr) {
    const int id = static_cast<int>(attrType);
    // Hp never consults the table, so it is a plain attribute whatever its row says.
    const AttrCfg* cfg = attrType != Hp && AttrCfg::HasData(id) ? AttrCfg::GetDataById(id) : nullptr;
    // A Max of 0 marks an attribute without bounds.
    if (cfg && cfg->Max != 0) {
        attr.AddAttribute(attrType, cfg->Min, cfg->Max, defaultValue);
    } else {
        attr.AddAttribute(attrType, defaultValue);
    }
}

// Takes the type from the part before the colon, or from the whole text if there is none, so it
// serves both "5:120" and a talent's bare "5" with the value in another list. Unless both numbers
// parse, nothing is granted and the caller logs it.
bool TryGrant(std::string_view typeText, std::string_view valueText, AttributeContainer& attr) {
    const auto type = ParseNumber<int>(typeText.substr(0, typeText.find(':')));
    const auto value = ParseNumber<float>(valueText);
    if (type && value) InitAttribute(E_AttributeType{*type}, *value, attr);
    return type && value;
}

// A text that does not parse is logged and skipped; those after it still count.
void GrantTexts(const std::vector<std::string>& texts, AttributeContainer& attr) {
    for (const std::string& text : texts) {
        if (!TryGrant(text, ElementOr(Split(text, ':'), 1), attr)) AdvDebug::Error("属性配置错误:" + text);
    }
}

// Types and values stand in two parallel lists, matched by index. It is a template because race
// talents and ordinary talents are rows of different tables with the same fields.
void GrantTalent(const auto& talent, std::string_view tableName, AttributeContainer& attr) {
    for (std::size_t i = 0; i < talent.Attribute.size(); ++i) {
        if (TryGrant(talent.Attribute[i], ElementOr(talent.Value, i), attr)) continue;
        AdvDebug::Error(fmt::format("{}属性配置错误,id：{} 字段:{}", tableName, talent.Id, talent.Attribute[i]));
    }
}

// Adds a modifier to the attribute instead of a grant to its base. An unknown entry, or one whose
// text does not parse, is passed over without a log entry.
void GrantEntry(int entryId, AttributeContainer& attr) {
    const EquipEntryCfg* entry = EquipEntryCfg::GetDataById(entryId);
    if (const auto text = entry ? AttributeText::Parse(entry->Attr) : std::nullopt) {
        attr.AddModifier(text->Type, std::make_shared<Modifier>(entry->Num, text->ModifierType));
    }
}

// An item counts twice over: the basic attributes of its row are grants, and the entries of its
// own data are modifiers. Either may be missing without affecting the other.
void GrantEquipment(const BagItemList& items, AttributeContainer& attr) {
    for (const BagItemPtr& item : items) {
        if (!item) continue;
        if (const ItemCfg* cfg = item->Cfg()) GrantTexts(cfg->EquipmentBasicAttribute, attr);
        if (const auto data = item->GetExternData<EquipmentItemData>()) {
            for (const int entryId : data->EntryIdList) GrantEntry(entryId, attr);
        }
    }
}

// Parm holds attribute texts only in rows of this bonus type; in rows of the Skills type
// GetPlayerSkillList reads the same column as skills. The filter keeps the two apart.
void GrantSuits(const Equipment::SuitCounts& counts, AttributeContainer& attr) {
    for (const EquipSuitCfg* row : SuitRows(counts, SuitBonus::Attributes)) GrantTexts(row->Parm, attr);
}

// Hp takes the Hp_Max column too, so this step raises both by the same amount.
void GrantLevel(const LvCfg& row, AttributeContainer& attr) {
    InitAttribute(Hp, row.Hp_Max, attr);
    InitAttribute(Hp_Max, row.Hp_Max, attr);
    InitAttribute(PhysicalDefense, row.PhysicalDefense, attr);
    InitAttribute(MagicDefense, row.MagicDefense, attr);
    InitAttribute(PhysicalAttack, row.Physicalattack, attr);
    InitAttribute(MagicAttack, row.MagicAttack, attr);
}

// Hp has no row of its own and takes that of Hp_Max.
void GrantInitialValues(AttributeContainer& attr) {
    for (int type = 0; type < AttributeTypeCount; ++type) {
        const PlayerInitialCfg* row = PlayerInitialCfg::GetDataById(std::max(type, static_cast<int>(Hp_Max)));
        // A missing row still grants 0, so the hero's sheet has an entry for every attribute
        // number below AttributeTypeCount.
        InitAttribute(E_AttributeType{type}, row ? row->Value : 0, attr);
    }
}

// The values stand for the attributes in the order of their numbers.
template <class... Values>
void GrantInOrder(AttributeContainer& attr, Values... values) {
    // Catches a value too many or too few when compiling, but not two in the wrong order.
    static_assert(sizeof...(values) == AttributeTypeCount);
    // The fold over the comma runs from left to right, so the first value goes to attribute 0, the
    // second to attribute 1 and so on.
    int type = 0;
    (InitAttribute(E_AttributeType{type++}, values, attr), ...);
}

}  // namespace

// An unknown set or level gives an empty sheet, which SpawnMonster takes as the sign not to create
// the monster.
AttributeContainer BattleManager::GetAttrByAttrSetId(int id, int lv) {
    AttributeContainer attr;
    const AttributeSetCfg* row = CfgHandle::GetAttributeSetCfg(id, lv);
    if (!row) return attr;
    // Hp_Max is passed twice, for Hp and then for Hp_Max. A new attribute needs its value here at
    // the position of its number.
    GrantInOrder(attr, row->Hp_Max, row->Hp_Max, row->Returnbloodevery5seconds, row->PhysicalDefense, row->MagicDefense,
        row->Physicalattack, row->MagicAttack, row->Physicalpenetration, row->Magicpenetration,
        row->Percentageincreaseinliferecovery, row->Attackspeed, row->CriticalStrike, row->CriticalStrikeResistance,
        row->Criticaldamage, row->Hit, row->Dodge, row->Activeskilldamage, row->Normalattackdamage,
        row->Fireattributedamageincreases, row->Waterattributedamageincreases, row->Windattributedamageincreases,
        row->Groundattributedamageincreases, row->Fireattributedamagereduction, row->Waterattributedamagereduction,
        row->Windattributedamagereduction, row->Groundattributedamagereduction, row->Increasedphysicaldamage,
        row->Magicdamageincreases, row->Physicaldamagereduction, row->Magicdamagereduction);
    return attr;
}

// Starts from the attribute set of the girl's row at her level and adds equipment, talents and
// suits. An unknown girl gets an empty sheet. Suits are counted from equipList itself, so the
// result depends on the arguments and the tables but not on the hero's suit counts.
AttributeContainer BattleManager::GetGirlAttrContainer(int girlId, int lv, const BagItemList& equipList,
                                                       const std::vector<int>& talentList) {
    constexpr int BattleTalent = 1;  // The others work in the town.
    const MonsterGirlCfg* girl = MonsterGirlCfg::GetDataById(girlId);
    if (!girl) return {};
    AttributeContainer attr = GetAttrByAttrSetId(girl->AttSet, lv);
    GrantEquipment(equipList, attr);

    const auto* raceTalent = MonsterGirlRaceTalentCfg::GetDataById(girl->RaceTalent);
    // The race table keeps in MagicalImpact what the talent table keeps in FunctionType; both are
    // compared with the same number.
    if (raceTalent && raceTalent->MagicalImpact == BattleTalent) GrantTalent(*raceTalent, "种族天赋表", attr);
    for (const int id : talentList) {
        const auto* talent = MonsterGirlTalentCfg::GetDataById(id);
        if (talent && talent->FunctionType == BattleTalent) GrantTalent(*talent, "天赋表", attr);
    }
    GrantSuits(Equipment::CountSuits(equipList), attr);
    InitAttribute(Hp, attr.GetTotalValue(Hp_Max), attr);
    return attr;
}

// Adds up the level, the initial values, the slots, the skin, the equipment and the suits; a
// source without a row adds nothing. The suit counts are the stored ones, so after a change of
// equipment RefreshSuit has to run first.
AttributeContainer BattleManager::GetPlayerAttrContainer(int lv) const {
    const GameDataManager& role = GameDataManager::Instance();
    AttributeContainer attr;
    if (const LvCfg* row = LvCfg::GetDataById(lv)) GrantLevel(*row, attr);
    GrantInitialValues(attr);
    for (const E_SlotType slot : Equipment::HeroSlots) {
        // Only the row of the slot's present level is read, not those below it, so TotalAttr has
        // to hold the whole bonus. The slot's level counts whether or not anything is worn there.
        const EquipPositionCfg* row = CfgHandle::GetEquipPositionCfg(static_cast<int>(slot), role.GetSlotLv(slot));
        if (row) GrantTexts(row->TotalAttr, attr);
    }
    if (const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(role.AvatarId)) GrantTexts(skin->Attr, attr);
    GrantEquipment(Equipment::OfHero(), attr);
    GrantSuits(_suitCountDict, attr);
    return attr;
}

// The order is fixed: attacks of the worn items, then skills from suits, then the equipped skills
// by slot. Like the sheet, it relies on suit counts that are up to date.
std::vector<const SkillCfg*> BattleManager::GetPlayerSkillList() const {
    std::vector<const SkillCfg*> skills;
    for (const BagItemPtr& item : Equipment::OfHero()) {
        if (const ItemCfg* cfg = item->Cfg()) skills.push_back(Equipment::AttackSkill(cfg->CommonAttackId));
    }
    for (const EquipSuitCfg* row : SuitRows(_suitCountDict, SuitBonus::Skills)) {
        for (const SkillCfg* skill : SkillFactory::ChangeToSkillCfg(row->Parm)) skills.push_back(skill);
    }
    SkillDataList slotted = GameDataManager::Instance().GetEquipSkillDataList();
    // Sorts a local copy, so the player's own list keeps its order. Skills with the same slot
    // number stay in the order they came.
    std::ranges::stable_sort(slotted, {}, &SkillServerData::Slot);
    for (const SkillDataPtr& skill : slotted) skills.push_back(CfgHandle::GetSkillCfg(skill->Id, skill->Lv));
    // Lookups above may add null for a missing row; one sweep here removes them all and keeps the
    // order of the rest.
    std::erase(skills, nullptr);
    return skills;
}

void BattleManager::RefreshSuit() {
    // The counts are stored before the event goes out, so a listener that asks for the sheet or
    // the skills gets the new ones.
    _suitCountDict = Equipment::CountSuits(BagManager::Instance().GetBagItemListByItemType(ItemType::Equip));
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerAttr);
}
