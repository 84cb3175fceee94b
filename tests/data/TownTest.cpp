/*
 * Checks how buildings loaded from JSON time their slots, replace their timers on a refresh, add
 * up the attributes of levels and workers, and pass over faulty entries. The tests load a building
 * through SetBuilding or raw JSON, then read the record back from the store. Expected values
 * follow from the rows in StoreTest.cpp and from the fixed clock.
 */
#include "data/StoreTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class TownTest : public StoreTest {
protected:
    using enum E_BuildingType;
};

// The smithy counts from the refresh time: with 2 of 5 made, one unit is due at Now+10 and two
// more take 60 each, giving Now+130. With 5 of 5 made the same sum is Now+100-60, hence Now+40.
// The library leaves out the made units, so 5 ordered means four more periods after the next unit,
// Now+250.
TEST_F(TownTest, EachBuildingTimesItsSlotsInItsOwnWay) {
    using State = E_BuildState;
    // The bank counts whole cycles from the start, whatever is already made. At level 0 it holds
    // 20 and gains 4+6 per 120 seconds, so it fills after 2 cycles, Now+240. At level 1 it holds
    // 25, and 2.5 cycles round up to 3, Now+360.
    const struct {
        const char* What;
        E_BuildingType Type;
        int Level;
        Json Slot;
        float Period;
        // A slot is finished once its end lies in the past. In the writing room three units of 30
        // seconds begun at Now-90 end exactly at Now and still run, while a start at Now-91 gives
        // success.
        int64_t End;
        State Expected;
    } cases[] = {
        {"what is left after the next unit", Smithy, 0, Slot(1, 2, 5), 60, Now + 10 + 120, State::Running_CanGet},
        {"speed rounds up", Smithy, 1, Slot(2, 0, 2), 8, Now + 10 + 8, State::Running},
        {"all made", Smithy, 0, Slot(1, 5, 5, Now, Now + 100), 60, Now + 40, State::Success},
        {"idle", Smithy, 0, Slot(0, 0, 0), 0, 0, State::None},
        {"unknown recipe", Smithy, 0, Slot(99, 0, 1), 0, 0, State::None},
        {"made units do not count", Library, 0, Slot(1, 2, 5), 60, Now + 10 + 240, State::Running_CanGet},
        {"the fraction is dropped", Canteen, 0, Slot(1, 0, 1), 67.5f, Now + 67, State::Running},
        {"the very second of the end", WritingRoom, 0, Slot(1, 0, 3, Now - 90), 30, Now, State::Running},
        {"a second later", WritingRoom, 0, Slot(1, 0, 3, Now - 91), 30, Now - 1, State::Success},
        {"whole cycles", Bank, 0, Slot(0, 0, 0), 120, Now + 240, State::Running},
        {"a part of a cycle", Bank, 1, Slot(0, 10, 0), 120, Now + 360, State::Running_CanGet},
        {"full", Bank, 0, Slot(0, 20, 99), 120, Now + 240, State::Success},
        {"a yield past the integers", TimberMill, 0, Slot(0, 0, 0), 60, Now + 60, State::Running},
        {"no rows", Quarry, 0, Slot(0, 0, 0), 0, 0, State::None},
    };

    for (const auto& each : cases) {
        SCOPED_TRACE(each.What);
        SetBuilding(each.Type, each.Level, {}, {each.Slot});
        const BuildData& slot = *Store().GetBuildingData(static_cast<int>(each.Type))->BuildList.at(0);
        EXPECT_EQ(slot.OnceTime, each.Period);
        EXPECT_EQ(slot.EndTime, each.End);
        EXPECT_EQ(slot.State, each.Expected);
    }
    // The mill's two yields add up past the int range, so the sum is held at the largest int
    // instead of wrapping to a negative number.
    EXPECT_EQ(Store().GetBuildingData(static_cast<int>(TimberMill))->BuildList.at(0)->GetBuildStepCount(), INT32_MAX);
}

TEST_F(TownTest, ARefreshKeepsTheRecordAndReplacesItsTimers) {
    SetBuilding(Smithy, 0, {}, {Slot(1, 0, 5, Now, Now + 2), Slot(0, 0, 0)});
    EXPECT_THAT(TakeEvents(), ElementsAre("RefreshBuildData", "RefreshBuildData"));
    const auto record = Store().GetBuildingData(1);
    // This copy keeps the old slot list in hand across the refresh, and the timers of the old
    // slots must stay quiet all the same.
    const auto heldByAScreen = record->BuildList;

    SetBuilding(Smithy, 1, {}, {Slot(1, 0, 5, Now, Now + 5)});

    EXPECT_EQ(Store().GetBuildingData(1), record);
    // The first load's timer was due after 2 seconds, so silence until 4.9 shows it was cancelled.
    // The new one is due at 5 and makes exactly one request.
    RunFor(4.9);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    RunFor(3);
    EXPECT_THAT(TakeRequests(), ElementsAre("/town/info"));
}

TEST_F(TownTest, ARefreshReplacesWhatTheBuildingAndItsWorkersGive) {
    GiveGirl("a", {1, 2});
    SetBuilding(Bank, 0);
    // The load runs twice to show that gains are replaced, not added up. Level 1 gives 0.25 and
    // the race talent 0.125, so the speed is 0.375 after either pass. The uid "dismantled" belongs
    // to no item and does not count as a worker.
    for (int refresh = 0; refresh < 2; ++refresh) SetBuilding(Smithy, 2, {"a", "dismantled"});

    EXPECT_EQ(Store().GetPlayerAttr(E_PlayerAttr::SmithyMakeSpeed), 0.375f);
    EXPECT_EQ(Store().GetPlayerAttr(E_PlayerAttr::SmithyMakeposition), 1) << "only a level names it";
    EXPECT_EQ(Store().GetPlayerAttr(E_PlayerAttr::BankMaxNum), 20) << "her talent for the bank is idle in the smithy";
    EXPECT_EQ(Store().GetBuildingData(1)->WorkerCount(), 1);

    // With no workers at level 0 what remains is the base value, 31:0.
    SetBuilding(Smithy, 0);
    EXPECT_EQ(Store().GetPlayerAttr(E_PlayerAttr::SmithyMakeSpeed), 0);
}

TEST_F(TownTest, FaultyWorkersAndSlotsAreSkipped) {
    GiveGirl("a");
    // Index 2 is the last valid place, so 3, -1 and a missing index are dropped and the two places
    // before "a" stay empty. Slot 1 has no further fields and is skipped. Slot 2 lacks its refresh
    // time, which is logged and taken as Now+3000; with one unit ordered, that is also its end.
    Store().InitBuildingData(Json::Parse(R"({"id":1,"lv":0,
        "gril":[{"uid":"a","index":3},{"uid":"a","index":-1},{"uid":"a"},{"uid":"a","index":2}],
        "build":[{"slot":1},{"slot":2,"id":1,"start_time":"0","count_max":1}]})"));

    const BuildingData& smithy = *Store().GetBuildingData(1);
    EXPECT_THAT(smithy.GirlList, ElementsAre("", "", "a"));
    ASSERT_EQ(smithy.BuildList.size(), 1u);
    EXPECT_EQ(smithy.BuildList[0]->EndTime, Now + 3000);
    EXPECT_TRUE(Logged("refresh_time  参数后端未添加"));
}
