// A power rating is the sum of a sheet's plain attributes times the sum of its weighted ones.

#include <limits>

#include "battle/director/BattleManager.h"
#include "battle/director/Equipment.h"
#include "data/config/HeroTables.h"
#include "engine/core/Numbers.h"

namespace {

using Limits = std::numeric_limits<std::int64_t>;

// The numbers are those of the CombatPowerType column, which Rate casts straight to this type.
enum class CombatPowerType { Weighted = 1, Plain = 2 };

// An overflow needs two numbers of the same sign, so the sign of a alone tells which limit to
// return.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    return !__builtin_add_overflow(a, b, &sum) ? sum : a < 0 ? Limits::min() : Limits::max();
}

// Neither factor can be 0 when a product overflows, so differing signs mean the lower limit.
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product;
    return !__builtin_mul_overflow(a, b, &product) ? product : (a < 0) != (b < 0) ? Limits::min() : Limits::max();
}

// Attributes without a row, or of another type there, add to neither sum. Plain totals of 100 and
// 50 with weighted terms of 6 and 4 give 150 * 10 = 1500. If either sum is 0, so is the rating.
std::int64_t Rate(const AttributeContainer& attr, const auto& toWhole) {
    std::int64_t plain = 0;
    std::int64_t weighted = 0;
    for (const E_AttributeType type : attr.AttrTypeList()) {
        if (!AttrCfg::HasData(static_cast<int>(type))) continue;
        const AttrCfg& cfg = *AttrCfg::GetDataById(static_cast<int>(type));
        const float total = attr.GetTotalValue(type);
        switch (CombatPowerType{cfg.CombatPowerType}) {
            case CombatPowerType::Weighted: weighted = SaturatingAdd(weighted, toWhole(total * cfg.CombatPower)); break;
            case CombatPowerType::Plain: plain = SaturatingAdd(plain, Saturate<std::int64_t>(total)); break;
        }
    }
    return SaturatingMultiply(plain, weighted);
}

// An item without girl data gets an empty sheet, which rates 0.
AttributeContainer SheetOf(const BagItem& girl, const BagItemList& equipList) {
    const auto data = girl.GetExternData<GirlItemData>();
    if (!data) return {};
    return BattleManager::GetGirlAttrContainer(girl.BaseID, data->Lv, equipList, data->TalentList);
}

}  // namespace

std::int64_t BattleManager::GetPowerPointByAttr(const AttributeContainer& attr) {
    return Rate(attr, Saturate<std::int64_t, float>);
}

std::int64_t BattleManager::GetGirlPowerPoint(const BagItem& item) {
    return GetPowerPointByAttr(SheetOf(item, Equipment::OfOwnGirl(item)));
}

// Makes the weighted terms whole with FloorToInt, where the other overload uses Saturate, so the
// two need not agree for one girl.
std::int64_t BattleManager::GetGirlPowerPoint(const BagItem& item, const BagItemList& equipList) {
    return Rate(SheetOf(item, equipList), FloorToInt);
}
