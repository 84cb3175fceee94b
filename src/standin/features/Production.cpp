/*
 * Works out what one building makes and how fast. The constructor sums the building's level
 * attributes and its workers' talents into one map, from which slots, order sizes, discounts,
 * periods and storage are read. Advance turns elapsed time into ready units, Harvest takes them
 * out and Describe reports the slots. The map isn't updated afterwards, so a change of level or
 * workers needs a new Production. The jobs live in the building itself, so they outlast this
 * object.
 */
#include "standin/features/Production.h"

#include <algorithm>

#include "data/config/GirlTables.h"
#include "data/config/TownTables.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Refusal.h"

namespace standin {
namespace {

constexpr int ChangesAttributes = 1;
constexpr int TownTalent = 2;

// Attributes and products are written as an id and a value around a colon; a part that is not a
// number reads as 0.
int IdOf(const std::string& text) { return ParseNumber<int>(Split(text, ':').front()).value_or(0); }
float ValueOf(const std::string& text) { return ParseNumber<float>(Split(text, ':').back()).value_or(0); }

const ArcAFKCfg& GatheringRow(const Building& building) {
    return Found(ArcAFKCfg::GetExact(static_cast<int>(building.Type), building.Level), "建筑产出配置不存在");
}

}  // namespace

Production::Production(Role& role, Building& building)
    : _role(role), _building(building), _traits(TraitsOf(building.Type)) {
    AddLevelAttributes();
    for (const std::string& uid : building.Workers) {
        const auto girl = std::ranges::find(role.Girls, uid, &Girl::Uid);
        // A uid without a girl adds nothing, which is how the empty uid of a free place is passed
        // over.
        if (girl != role.Girls.end()) AddWorkerAttributes(*girl);
    }
}

// Naming a Storage attribute is what makes a building gather by itself (see Gathers); the others
// work on orders. Any trait not named here stays 0, so the canteen gets its single slot from the
// minimum in SlotCount.
Production::Traits Production::TraitsOf(E_BuildingType type) {
    switch (type) {
        using enum E_BuildingType;
        using enum E_PlayerAttr;
        case Smithy: return {SmithyMonsterGirlNum, SmithyMaxMakeNum, SmithyMakeSpeed, SmithyMakeposition};
        case Library: return {LibraryMonsterGirlNum, LibraryMaxMakeNum, LibraryMakeSpeed, LibraryMakeposition};
        case WritingRoom: return {WritingRoomMonsterGirlNum, WritingRoomMaxMakeNum, WritingRoomMakeSpeed, WritingRoomMakeposition, WritingRoomItemCostReduce};
        case Canteen: return {.Workers = CanteenMonsterGirlNum, .Discount = CanteenItemCostReduce, .Duration = CanteenBuffTime};
        case Bank: return {.Workers = BankMonsterGirlNum, .Storage = BankMaxNum};
        case TimberMill: return {.Workers = TimberMillMonsterGirlNum, .Storage = TimberMillMaxNum};
        case Quarry: return {.Workers = QuarryMonsterGirlNum, .Storage = QuarryMaxNum};
        case GameLand: return {.Workers = GameLandMonsterGirlNum, .Storage = GameLandMaxNum};
        default: return {};
    }
}

void Production::AddLevelAttributes() {
    const auto& levels = ArchitectureCfg::GetGroupDataListByGroupId("Group_Id", static_cast<int>(_building.Type));
    // The group's first row sets the base values, and the changes of each level up to the current
    // one are added to them. The assignment must therefore come before the additions.
    for (const std::string& text : levels.at(0)->BaseAttr) _attributes[IdOf(text)] = ValueOf(text);
    for (const ArchitectureCfg* level : levels) {
        if (level->Group_Lv > _building.Level || level->ChangeType != ChangesAttributes) continue;
        for (const std::string& text : level->ChangeParm) _attributes[IdOf(text)] += ValueOf(text);
    }
}

void Production::AddWorkerAttributes(const Girl& girl) {
    // Race and personal talents name their kind in different fields, so the kind is passed in
    // beside the row. Attribute and Value run in parallel, one value for each attribute.
    const auto add = [&](const auto& talent, int kind) {
        if (kind != TownTalent) return;
        for (size_t i = 0; i < talent.Attribute.size(); ++i) {
            _attributes[IdOf(talent.Attribute[i])] += ValueOf(ElementOr(talent.Value, i));
        }
    };
    const auto& race = Row<MonsterGirlRaceTalentCfg>(Row<MonsterGirlCfg>(girl.Id).RaceTalent);
    add(race, race.MagicalImpact);
    for (const int id : girl.Talents) {
        const auto& talent = Row<MonsterGirlTalentCfg>(id);
        add(talent, talent.FunctionType);
    }
}

float Production::Attribute(E_PlayerAttr id) const {
    const auto found = _attributes.find(static_cast<int>(id));
    return found == _attributes.end() ? 0 : found->second;
}

int Production::SlotCount() const { return std::max(1, static_cast<int>(Attribute(_traits.Slots))); }

Amounts Production::Discounted(Amounts costs) const {
    // A discount of 0.25 leaves a share of 0.75, so a cost of 10 becomes 7.5 and is rounded up to
    // 8. The clamp keeps a discount above 1 from turning costs negative.
    const float share = Clamp01(1 - Attribute(_traits.Discount));
    for (ItemAmount& cost : costs) cost.Count = CeilToInt(static_cast<float>(cost.Count) * share);
    return costs;
}

Amounts Production::YieldPerPeriod() const {
    const ArcAFKCfg& row = GatheringRow(_building);
    Amounts yield;
    for (const std::string& product : row.Product) {
        // The size of the yield so far is also the index of the product being added, which pairs
        // it with its number.
        yield.push_back({IdOf(product), ElementOr(row.ProductNumber, yield.size())});
    }
    return yield;
}

// A gathering building counts all its products together: 3 of one and 2 of another make 5 units a
// period. The minimum of 1 also protects the divisions in Harvest and DescribeSlot from a zero.
int Production::UnitsPerPeriod() const {
    if (!Gathers()) return 1;
    int64_t units = 0;
    for (const ItemAmount& product : YieldPerPeriod()) units += product.Count;
    return std::max(1, static_cast<int>(units));
}

Time Production::Period(const Job& job) const {
    if (Gathers()) return std::max(1, GatheringRow(_building).Speed) * Minute;
    const auto seconds = static_cast<float>(Row<FormulaCfg>(job.Recipe).Time);
    // The bonus lengthens a meal but shortens an order: with 600 seconds, a Duration of 0.5 gives
    // 900 and a Speed of 0.25 gives 450. At least one second remains, since Advance divides by the
    // period.
    if (IsCanteen()) return std::max(1, FloorToInt((1 + Attribute(_traits.Duration)) * seconds));
    return std::max(1, CeilToInt((1 - Attribute(_traits.Speed)) * seconds));
}

void Production::Advance() {
    if (Gathers()) {
        // A gathering building has one endless job in slot 1, whose Ordered serves as its
        // capacity. The capacity never falls below what is already stored, so losing a worker's
        // bonus destroys nothing.
        Job& store = _building.Jobs.try_emplace(1, Job{.Since = _role.Now}).first->second;
        store.Ordered = std::max(store.Ready, static_cast<int>(Attribute(_traits.Storage)));
    }
    for (auto& [slot, job] : _building.Jobs) {
        // Only whole periods are counted and the remainder stays in Since: 150 seconds at a period
        // of 60 give 2 periods and leave 30 seconds. A start that lies in the future gives none.
        const int64_t periods = std::max<Time>(0, _role.Now - job.Since) / Period(job);
        job.Ready = static_cast<int>(std::min<int64_t>(job.Ordered, job.Ready + periods * UnitsPerPeriod()));
        job.Since += periods * Period(job);
        if (job.Ready == job.Ordered) job.Since = _role.Now;  // a full store gathers nothing
    }
    // An order is over when all of it has been collected, a meal when its time is up.
    std::erase_if(_building.Jobs, [&](const auto& entry) {
        // An order cancelled before its first unit was ready also has nothing left in Ordered and
        // goes here.
        return IsCanteen() ? entry.second.Ready > 0 : entry.second.Ordered == 0;
    });
}

Amounts Production::Harvest(Job& job) {
    const int units = std::exchange(job.Ready, 0);
    if (Gathers()) {
        Amounts products = Times(YieldPerPeriod(), units);
        // Shares the units out in the proportions of the yield: with 3 and 2 a period, 10 units
        // become 30 / 5 = 6 and 20 / 5 = 4.
        for (ItemAmount& product : products) product.Count /= UnitsPerPeriod();
        return products;
    }
    // What remains is the part still to be made; once it reaches 0, the next Advance removes the
    // job.
    job.Ordered -= units;
    const Amounts outcomes = ParseAmounts(Row<FormulaCfg>(job.Recipe).Product);
    Amounts products(units);
    // Each unit is drawn on its own, so one order can bring different outcomes.
    for (ItemAmount& product : products) product = Draw(_role.Dice, outcomes);
    return products;
}

// The client works the end out from the start, so the start is put where the ready units would have begun.
Json Production::DescribeSlot(int slot) const {
    const bool busy = _building.Jobs.contains(slot);
    const Job job = busy ? _building.Jobs.at(slot) : Job();
    const Time period = busy ? Period(job) : 0;
    // With a period of 60 seconds and 2 ready units of an order, the start lies 120 seconds before
    // Since. A free slot has a period of 0.
    const Time start = job.Since - job.Ready / UnitsPerPeriod() * period;
    // The library's end is counted on from the next unit, so a finished order names its first one.
    const Time next = (job.Ready < job.Ordered ? job.Since : start) + period;
    return Json::Object({{"slot", slot},
                         {"id", job.Recipe},
                         {"count_max", job.Ordered},
                         {"cur_count", job.Ready},
                         {"start_time", std::to_string(start)},
                         {"refresh_time", std::to_string(next)}});
}

Json Production::Describe() const {
    Json workers = Json::Array(), slots = Json::Array();
    for (size_t index = 0; index < _building.Workers.size(); ++index) {
        const std::string& uid = _building.Workers[index];
        // Free places are left out, so each worker carries her index.
        if (!uid.empty()) workers.Add(Json::Object({{"uid", uid}, {"index", index}}));
    }
    // An order stays listed when the worker whose talent opened its slot has left.
    const int lastSlot = std::max(SlotCount(), _building.Jobs.empty() ? 0 : _building.Jobs.rbegin()->first);
    for (int slot = 1; slot <= lastSlot; ++slot) slots.Add(DescribeSlot(slot));
    return Json::Object({{"id", _building.Type}, {"lv", _building.Level}, {"gril", workers}, {"build", slots}});
}

}  // namespace standin
