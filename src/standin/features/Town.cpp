/*
 * Handles the town's buildings: orders, collecting, workers and upgrades. Each handler changes the
 * role's buildings and then answers through DescribeBuildings, which calls CatchUp first so that
 * the reply shows the state as of now. CatchUp adds unlocked buildings and advances the jobs.
 * Handlers act on the ready units as the last CatchUp left them. A Production is built where it is
 * needed, since it reflects the level and workers at that moment.
 */
#include "standin/features/Town.h"

#include <algorithm>

#include "data/config/GlobalConstData.h"
#include "data/config/TownTables.h"
#include "engine/core/Lists.h"
#include "standin/features/Girls.h"
#include "standin/features/Production.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::town {
namespace {

constexpr int All = 0;  // as a building or as a slot

Building& Named(Role& role, int id) {
    const auto building = role.Town.find(static_cast<E_BuildingType>(id));
    Require(building != role.Town.end(), "建筑尚未解锁");
    return building->second;
}

Json DescribeBuildings(Role& role, int id) {
    CatchUp(role);  // a new worker or level may have finished a unit at once
    Json buildings = Json::Array();
    for (auto& [type, building] : role.Town) {
        if (id == All || id == static_cast<int>(type)) buildings.Add(Production(role, building).Describe());
    }
    return Json::Object({{"buildings", buildings}});
}

Json Reply(Role& role, int id, const Items& changes) {
    return DescribeBuildings(role, id).Set("item_list", Describe(changes));
}

// Empties the ready units but leaves finished jobs in place; the CatchUp behind the reply removes
// them, outside this loop over the jobs.
Amounts Harvest(Role& role, Building& building, int wantedSlot) {
    Production production(role, building);
    Amounts products;
    for (auto& [slot, job] : building.Jobs) {
        if (job.Ready == 0 || (wantedSlot != All && wantedSlot != slot)) continue;
        // Must come before the harvest, which sets Ready to 0. Gathered goods don't count as built
        // items.
        if (!production.Gathers()) RecordDeed(role, E_QuestType::BuildItem, job.Ready, building.Type);
        Append(products, production.Harvest(job));
    }
    // Counts once per building, however many slots were emptied.
    if (!products.empty()) RecordDeed(role, E_QuestType::GetBuildReward, 1, building.Type);
    return products;
}

Json Deliver(Role& role, int id, const Amounts& products) {
    Require(!products.empty(), "暂时没有可领取的产出");
    const Items gains = Grant(role, products);
    for (const Item& gain : gains) {
        // Whether equipment was made is known only after the grant, so it is counted from the
        // items received.
        if (KindOf(gain.Id) == ItemType::Equip) RecordDeed(role, E_QuestType::BuildEquip);
    }
    return DescribeBuildings(role, id).Set("product_list", Describe(gains));
}

}  // namespace

void CatchUp(Role& role) {
    // The rows at a new building's default level name each kind that can exist. A kind is added
    // once it is unlocked, and existing buildings are left as they are.
    for (const ArchitectureCfg* row : ArchitectureCfg::GetGroupDataListByGroupId("Group_Lv", Building().Level)) {
        const auto type = static_cast<E_BuildingType>(row->Group_Id);
        if (!role.Town.contains(type) && IsUnlocked(role, type)) role.Town[type].Type = type;
    }
    for (auto& [type, building] : role.Town) Production(role, building).Advance();
}

void Release(Role& role, const std::string& uid) {
    // The place is emptied, not removed, so that the other workers keep their indexes.
    for (auto& [type, building] : role.Town) std::ranges::replace(building.Workers, uid, std::string());
}

Json Info(Role& role, const Form& form) { return DescribeBuildings(role, form.Int("id")); }

Json Build(Role& role, const Form& form) {
    const int id = form.Int("id"), slot = form.Int("slot", 1);
    Building& building = Named(role, id);
    const Production production(role, building);
    const auto& recipe = Row<FormulaCfg>(form.Int("formula_id"));
    Require(recipe.Group_Arc == id && recipe.UnlockLevel <= building.Level, "配方尚未解锁");
    Require(slot <= production.SlotCount(), "制造位尚未解锁");
    const int count = production.IsCanteen() ? 1 : form.Count("count");
    if (!production.IsCanteen()) {  // a new dish simply replaces the old one
        // An order with units still to be collected occupies its slot as well.
        Require(!building.Jobs.contains(slot), "制造位正在使用中");
        Require(count <= production.LargestOrder(), "超出单次制造上限");
    }
    // The discount is applied and rounded per unit, then kept with the job. Cancel can thus return
    // the price paid even if the workers have changed since.
    const Amounts unitCost = production.Discounted(ParseAmounts(recipe.CostItem));
    building.Jobs[slot] = {.Recipe = recipe.Id, .Ordered = count, .Since = role.Now, .UnitCost = unitCost};
    // A dish is never harvested, because Advance removes it when its time is up, so it counts as
    // built when ordered.
    if (production.IsCanteen()) RecordDeed(role, E_QuestType::BuildItem, 1, building.Type);
    return Reply(role, id, Charge(role, Times(unitCost, count)));
}

// Units that are ready stay in the slot to be collected; the materials of the others come back.
Json Cancel(Role& role, const Form& form) {
    const int id = form.Int("id"), slot = form.Int("slot");
    Building& building = Named(role, id);
    const Production production(role, building);
    Require(building.Jobs.contains(slot) && !production.Gathers() && !production.IsCanteen(), "没有可取消的制造");
    Job& job = building.Jobs[slot];
    // With 5 ordered and 2 ready, Ordered becomes 2 and the materials of 3 come back. With none
    // ready, Ordered becomes 0 and the next CatchUp clears the slot.
    const int unmade = std::exchange(job.Ordered, job.Ready) - job.Ready;
    return Reply(role, id, Grant(role, Times(job.UnitCost, unmade)));
}

Json Collect(Role& role, const Form& form) {
    const int id = form.Int("id");
    return Deliver(role, id, Harvest(role, Named(role, id), form.Int("slot")));
}

Json CollectAll(Role& role, const Form&) {
    Amounts products;
    // Products of all buildings are pooled, so the request is refused only when none of them has
    // anything ready.
    for (auto& [type, building] : role.Town) Append(products, Harvest(role, building, All));
    return Deliver(role, All, products);
}

Json Assign(Role& role, const Form& form) {
    Building& building = Named(role, form.Int("building_id"));
    const std::string uid = girls::OwnGirl(role, form.Text("uid")).Uid;
    const int index = form.Int("index", 0, static_cast<int>(building.Workers.size()) - 1);
    // The list of workers may be longer than the number of open places, which depends on the level
    // and talents.
    Require(index < Production(role, building).WorkerPlaces(), "工作位尚未解锁");
    // Clearing her old place first keeps a girl in one place at a time; done after the assignment,
    // it would empty the new place too. Whoever held the place is simply replaced.
    Release(role, uid);
    building.Workers[index] = uid;
    return DescribeBuildings(role, All);  // she may have left another building
}

Json Dismiss(Role& role, const Form& form) {
    Release(role, girls::OwnGirl(role, form.Text("uid")).Uid);
    return DescribeBuildings(role, All);
}

Json Upgrade(Role& role, const Form& form) {
    const int id = form.Int("id");
    Building& building = Named(role, id);
    Require(ArchitectureCfg::GetExact(id, building.Level + 1) != nullptr, "已达到最高等级");
    // The price and the required player level stand in the row of the level being left: going from
    // 3 to 4 reads row 3. The increment passes on the old level and raises the building.
    const auto& row = Found(ArchitectureCfg::GetExact(id, building.Level++), "配置不存在");
    Require(PlayerLevel(role) >= row.PlayerLevelLimit, "玩家等级不足");
    Amounts price = PairAmounts(row.LevelUpCost);
    price.push_back({GlobalConstData::GoldItemId, row.LevelUpGold});
    return Reply(role, id, Charge(role, price));
}

}  // namespace standin::town
