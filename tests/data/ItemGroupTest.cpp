/*
 * Rolls item groups from a small table and checks the items, the success flag and the number of
 * reported faults. RandomItem follows an entry into another group, so one roll can pass through
 * several rows, and rows that lead back to themselves have to end with a report instead of endless
 * recursion.
 */
#include <gmock/gmock.h>

#include "data/config/ItemTables.h"
#include "data/items/ItemGroupHandle.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

using Items = std::vector<ItemGroupHandle::RandomItemInfo>;

class ItemGroupTest : public EngineTest {
protected:
    ItemGroupTest() {
        // A TypeValue entry is kind:id:count, where kind 1 is an item and kind 2 another group.
        // Type 1 draws one entry by weight; type 2 tries each entry on its own, with 1000000 as
        // certainty.
        ItemGroupCfg::LoadCfgByString(R"([
            {"Id":1,"Type":2,"TypeValue":"1:10:2,1:11:1","Weight":"1000000,0"},
            {"Id":2,"Type":1,"TypeValue":"oops,3:1:1,2:99:1,2:1:2","Weight":"500,500,500,1"},
            {"Id":3,"Type":1,"TypeValue":"1:10:1,1:11:1","Weight":"0,0"},
            {"Id":4,"Type":2,"TypeValue":"1:12:1","Weight":"1000000","ReplaceType":1,"ReplaceValue":"0:0","ReplaceGroup":1},
            {"Id":5,"Type":2,"TypeValue":"1:12:1","Weight":"1000000","ReplaceType":1,"ReplaceValue":"0:0","ReplaceGroup":5},
            {"Id":6,"Type":1,"TypeValue":"2:6:2","Weight":"1"},
            {"Id":7,"Type":1,"TypeValue":"1:10:1","Weight":"1,1"},
            {"Id":8,"Type":3},
            {"Id":20,"Type":1,"TypeValue":"1:10:1,1:11:1","Weight":"1,3"},
            {"Id":21,"Type":1,"TypeValue":"2:20:400","Weight":"1"}])");
    }

    static Items Roll(int group, std::optional<int> seed) {
        Items items;
        ItemGroupHandle::RandomItem(ItemGroupCfg::GetDataById(group), &items, seed);
        return items;
    }
};

TEST_F(ItemGroupTest, RollsWhatItCanAndReportsTheRest) {
    // In group 2 the three faulty entries are reported and their 500s ignored, so the entry of
    // weight 1 is sure to be drawn. It rolls group 1 twice, and the two results are not merged. In
    // group 5 the replacement fails, so the original item stands.
    const struct {
        const char* What;
        int Group;
        bool Succeeds;
        Items Expected;
        size_t Reports;
    } cases[] = {{"certain and impossible chances", 1, true, {{10, 2}}, 0},
                 {"faulty entries carry no weight", 2, true, {{10, 2}, {10, 2}}, 3},
                 {"no weight at all", 3, false, {}, 0},
                 {"replaced", 4, true, {{10, 2}}, 0},
                 {"replaced by itself", 5, true, {{12, 1}}, 1},
                 {"holds itself twice", 6, false, {}, 1},
                 {"uneven lists", 7, false, {}, 1},
                 {"unknown type", 8, false, {}, 1},
                 {"no such group", 9, false, {}, 1}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.What);
        Items items;
        std::vector<std::string> reports;
        EXPECT_EQ(ItemGroupHandle::RandomItem(ItemGroupCfg::GetDataById(each.Group), &items, {}, 0, 0, &reports),
                  each.Succeeds);
        EXPECT_EQ(items, each.Expected);
        EXPECT_EQ(reports.size(), each.Reports);
    }
}

TEST_F(ItemGroupTest, ASeedRepeatsARollAndLeavesTheGamesSequenceAlone) {
    const uint64_t before = Random::Generator().State;

    const Items roll = Roll(21, 5);
    EXPECT_EQ(Roll(21, 5), roll);
    EXPECT_NE(Roll(21, {}), Roll(21, {}));
    // Group 21 rolls group 20 400 times, and item 11 has 3 of 4 parts of the weight, hence 300.
    // The margin of 40 is more than four standard deviations.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(roll, 11, &Items::value_type::ItemId)), 300, 40);
    // Covers the unseeded rolls above as well: they differ from each other without drawing on the
    // shared generator.
    EXPECT_EQ(Random::Generator().State, before);
}

}  // namespace
