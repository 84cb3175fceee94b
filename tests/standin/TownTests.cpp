/*
 * Checks the town's buildings through the server's replies: unlocking, production orders, refunds,
 * stores, dishes and workers' posts. Time passes by changing Now, which goes out with the next
 * request, so nothing waits in real time. Order starts production with the first recipe of a
 * building's group, and Slot asks for the state of one slot afresh. Both go through Ask, so a
 * refusal fails the test and item changes reach the bag.
 */
#include "data/config/GlobalConstData.h"
#include "data/config/StageTables.h"
#include "data/config/TownTables.h"
#include "standin/Player.h"
#include "standin/rules/Bag.h"

namespace standin {
namespace {

using enum E_BuildingType;

class Town : public Player {
protected:
    Json Slot(E_BuildingType building, int slot = 1) {
        return Find(Ask("/town/info", {{"id", building}})["buildings"].Elements().at(0)["build"], "slot", slot);
    }

    // The result refers to the table's own row, so a caller can still read its cost and time after
    // the request.
    const FormulaCfg& Order(E_BuildingType building, int slot, int count) {
        const FormulaCfg& recipe = *FormulaCfg::GetGroupDataListByGroupId("Group_Arc", static_cast<int>(building)).at(0);
        Ask("/town/build", {{"id", building}, {"slot", slot}, {"formula_id", recipe.Id}, {"count", count}});
        return recipe;
    }
};

TEST_F(Town, ABuildingAppearsWhenItsGateOpens) {
    Begin();
    EXPECT_EQ(Refused("/town/upgrade", {{"id", Smithy}}), "建筑尚未解锁");
    for (const GameLevelCfg* stage : GameLevelCfg::GetGroupDataListByGroupId("Group_ChapterID", 1)) {
        Ask("/battle/clear", {{"chapter", 1}, {"level", stage->Group_LevelID}});
    }
    // An idle slot has id 0. The fallback of -1 keeps a missing slot from passing as an idle one.
    EXPECT_EQ(Slot(Smithy)["id"].AsInt(-1), 0);
}

TEST_F(Town, AnOrderIsMadeUnitByUnitAndKeepsItsEndWhenPartIsCollected) {
    Begin(true);
    const Time start = Now;
    const FormulaCfg& recipe = Order(Smithy, 2, 3);
    // The first refresh_time is the end of the first unit, which gives the time per unit as the
    // server reckons it.
    const Time period = Slot(Smithy, 2)["refresh_time"].AsLong() - start;
    EXPECT_LT(period, recipe.Time) << "the smithy's levels make it faster";
    EXPECT_EQ(Refused("/town/build", {{"id", Smithy}, {"slot", 2}, {"formula_id", recipe.Id}, {"count", 1}}), "制造位正在使用中");
    EXPECT_EQ(Refused("/town/product", {{"id", Smithy}, {"slot", 2}}), "暂时没有可领取的产出");

    // With a period of 600 and a start at 0, the time is now 1201: two units are ready and the
    // third is under way. After collecting, the rest runs from 1200 to 1800, not from the moment
    // of collection.
    Now += 2 * period + 1;
    EXPECT_EQ(Slot(Smithy, 2)["cur_count"].AsInt(), 2);
    EXPECT_EQ(Ask("/town/product", {{"id", Smithy}, {"slot", 2}})["product_list"].Elements().size(), 2u);
    const Json rest = Slot(Smithy, 2);
    EXPECT_EQ(rest["count_max"].AsInt(), 1);
    EXPECT_EQ(rest["start_time"].AsLong(), start + 2 * period);
    EXPECT_EQ(rest["refresh_time"].AsLong(), start + 3 * period);

    Now += Day;
    // Slot 0 names no single slot: the product of slot 2 is collected as well, which leaves it
    // idle.
    Ask("/town/product", {{"id", Smithy}, {"slot", 0}});
    EXPECT_EQ(Slot(Smithy, 2)["id"].AsInt(-1), 0);
}

TEST_F(Town, CancellingRefundsOnlyTheUnitsNotYetMade) {
    Begin(true);
    const auto before = Bag;
    const ItemAmount cost = ParseAmounts(Order(Smithy, 2, 3).CostItem).at(0);
    // Exactly at refresh_time the first of the three units counts as made, so cancelling refunds
    // two. At a cost of 10 a unit, a stack of 100 ends at 90, and one product is left to collect.
    Now = Slot(Smithy, 2)["refresh_time"].AsLong();
    Ask("/town/cancel_build", {{"id", Smithy}, {"slot", 2}});
    EXPECT_EQ(Held(cost.Id), before.at(UidOf(cost.Id)).Count - cost.Count);
    EXPECT_EQ(Ask("/town/product", {{"id", Smithy}, {"slot", 2}})["product_list"].Elements().size(), 1u);
}

TEST_F(Town, AStoreFillsUpAndStartsAgainOnlyWhenEmptied) {
    Begin();
    Now += 30 * Day;
    const Json full = Slot(Bank);
    EXPECT_EQ(full["cur_count"].AsInt(), full["count_max"].AsInt());
    // The store is full already, so another hour must add nothing to what is collected.
    Now += Hour;
    const Json gold = Ask("/town/product_all")["product_list"].Elements().at(0);
    EXPECT_EQ(gold["item_count"].AsInt(), full["count_max"].AsInt());
    const Json empty = Slot(Bank);
    EXPECT_EQ(empty["cur_count"].AsInt(), 0);
    // Filling starts again from the collection, not from the moment at which the store became
    // full.
    EXPECT_EQ(empty["start_time"].AsLong(), Now);
    EXPECT_GT(empty["refresh_time"].AsLong(), Now);
}

TEST_F(Town, ADishRaisesIdleIncomeUntilItRunsOut) {
    Begin(true);
    const auto income = [&] {
        return Find(Ask("/role/hangup_quick")["item_list"], "item_id", GlobalConstData::GoldItemId)["item_count"].AsInt();
    };
    const int plain = income();
    Order(Canteen, 1, 1);
    EXPECT_GT(income(), plain);
    // The dish ends exactly at refresh_time, and its slot is idle without anything being
    // collected.
    Now = Slot(Canteen)["refresh_time"].AsLong();
    EXPECT_EQ(Slot(Canteen)["id"].AsInt(-1), 0);
    EXPECT_EQ(income(), plain);
}

TEST_F(Town, AWorkerHoldsOnePostAndTheReplyShowsBothBuildings) {
    Begin(true);
    // With id 0 the reply covers several buildings, so the smithy is looked up by its id.
    const Json uid = Find(Ask("/town/info", {{"id", 0}})["buildings"], "id", Smithy)["gril"].Elements().at(0)["uid"];
    const Json buildings = Ask("/town/work", {{"building_id", Bank}, {"uid", uid}, {"index", 1}})["buildings"];
    // The building that lost its worker has to be in the reply with an empty list, not left out.
    EXPECT_EQ(Find(buildings, "id", Smithy)["gril"].Dump(), "[]");
    EXPECT_EQ(Find(Find(buildings, "id", Bank)["gril"], "uid", uid)["index"].AsInt(), 1);
    const Json after = Ask("/town/cancel_work", {{"uid", uid}})["buildings"];
    EXPECT_FALSE(Find(Find(after, "id", Bank)["gril"], "uid", uid).Exists());
}

}  // namespace
}  // namespace standin
