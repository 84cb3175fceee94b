/*
 * Collects the town bonuses of one girl from the talent tables. Her race talent is found through
 * her configuration row and her own talents through the data stored with the item; both kinds go
 * through AddBonuses, which turns table text into typed values.
 */
#include "data/town/TownTalents.h"

#include "data/config/GirlTables.h"
#include "data/items/BagItem.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"

namespace {

constexpr int TownTalent = 2;  // as against a battle talent
constexpr std::string_view BadRaceTalent = "种族天赋表属性配置错误,id：{0} 字段:{1}";
constexpr std::string_view BadTalent = "天赋表属性配置错误,id：{0} 字段:{1}";

// Attribute and Value are parallel lists, paired by index. A reference of "5:1" yields attribute
// 5, and the full text is kept in Reference so that its second part is not lost.
void AddBonuses(const auto& talent, std::string_view complaint, std::vector<TownBonus>& bonuses) {
    for (size_t i = 0; i < talent.Attribute.size(); ++i) {
        const std::string& reference = talent.Attribute[i];
        const auto id = ParseNumber<int>(Split(reference, ':').front());
        const auto value = ParseNumber<float>(ElementOr(talent.Value, i));
        if (id && value) {
            bonuses.push_back({reference, static_cast<E_PlayerAttr>(*id), *value});
        } else {
            Console::Write(Console::Level::Error, Format(complaint, talent.Id, reference));
        }
    }
}

}  // namespace

std::vector<TownBonus> GetTownBonuses(const BagItem& girl) {
    std::vector<TownBonus> bonuses;
    if (const auto* cfg = MonsterGirlCfg::GetDataById(girl.BaseID)) {
        const auto* raceTalent = MonsterGirlRaceTalentCfg::GetDataById(cfg->RaceTalent);
        if (raceTalent && raceTalent->MagicalImpact == TownTalent) AddBonuses(*raceTalent, BadRaceTalent, bonuses);
    }
    // An item without this data is treated as having a default record, so the race talent found
    // above still counts.
    const GirlItemData record = girl.GetExternData<GirlItemData>().value_or(GirlItemData());
    for (const int id : record.TalentList) {
        const auto* talent = MonsterGirlTalentCfg::GetDataById(id);
        if (talent && talent->FunctionType == TownTalent) AddBonuses(*talent, BadTalent, bonuses);
    }
    return bonuses;
}
