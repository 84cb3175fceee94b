/*
 * Pays income at the per-minute rate of the furthest stage, either for the time since the last
 * payment or, for a quick claim, for a fixed number of minutes. Both ways end in PayFor, which
 * adds the canteen's bonus and grants the items.
 */
#include "standin/features/Idle.h"

#include <algorithm>
#include <cmath>

#include "data/config/StageTables.h"
#include "data/config/TownTables.h"
#include "engine/core/Lists.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::idle {
namespace {

constexpr Time LongestAbsence = 12 * Hour;

/// The share by which the dish on the canteen's table raises the income of that item.
float DishBonus(const Role& role, int itemId) {
    const auto canteen = role.Town.find(E_BuildingType::Canteen);
    if (canteen == role.Town.end() || canteen->second.Jobs.empty()) return 0;
    const auto& dish = Row<CityBuffCfg>(canteen->second.Jobs.begin()->second.Recipe);
    const auto named = std::ranges::find(dish.AttrIdList, std::to_string(itemId));
    // The position of the item in AttrIdList picks its share from Value1; an item that the dish
    // doesn't name gets no bonus.
    return named == dish.AttrIdList.end() ? 0 : ElementOr(dish.Value1, named - dish.AttrIdList.begin());
}

Items PayFor(Role& role, int64_t minutes) {
    const Stage stage = FurthestStage(role);
    const auto& row = Found(GameLevelCfg::GetExact(stage.Chapter, stage.Level), "关卡不存在");
    Amounts income = Times(ParseAmounts(row.Efficiency), minutes);
    for (auto& [id, count] : income) count += std::llround(static_cast<double>(count) * DishBonus(role, id));
    return Grant(role, income);
}

}  // namespace

Items Collect(Role& role) {
    if (!role.IdleSince) return {};
    Time& since = *role.IdleSince;
    // Time beyond twelve hours is forfeited, and a start later than now is pulled back to it, so
    // the minutes stay between 0 and 720.
    since = std::clamp(since, role.Now - LongestAbsence, role.Now);
    const int64_t minutes = (role.Now - since) / Minute;
    // Only paid minutes move the start: after 150 seconds, 2 minutes are paid and 30 seconds count
    // towards the next payment.
    since += minutes * Minute;
    return PayFor(role, minutes);
}

Json QuickInfo(Role& role, const Form&) { return Json::Object({{"use_count", role.Today.QuickIdles}}); }

Json Quick(Role& role, const Form&) {
    const Items cost = PayForAttempt(role, QuickIdleAttempts, role.Today.QuickIdles);
    const Items income = PayFor(role, GlobalConst::Int("PromptAFKTime") / Minute);
    return ItemsReply(income).Set("consume_item_list", Describe(cost));
}

}  // namespace standin::idle
