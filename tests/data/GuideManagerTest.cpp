/*
 * Runs a series of triggers against two configured steps and checks whether guidance is queued
 * after each one. The queue carries over from one trigger to the next, so the order of the cases
 * matters.
 */
#include "data/progress/GuideManager.h"

#include <gtest/gtest.h>

#include "data/config/GeneralTables.h"
#include "support/EngineTest.h"

using GuideManagerTest = EngineTest;

TEST_F(GuideManagerTest, EachTriggerReplacesTheQueueByItsOwnSteps) {
    // The two TypeParm texts are read differently: 7,8 lists quests of which one has to match,
    // while 2,5 is a chapter and a level that must match in that order.
    GuidanceCfg::LoadCfgByString(R"([{"Id":1,"Group_Type":1,"TypeParm":"7,8"},{"Id":2,"Group_Type":2,"TypeParm":"2,5"}])");
    GuideManager& guide = GuideManager::Instance();
    guide.Init();

    using enum E_GuideTriggerType;
    const struct {
        const char* What;
        E_GuideTriggerType Type;
        int Parm1, Parm2;
        bool Queued;
    } triggers[] = {{"its stage", LevelClear, 2, 5, true},
                    {"a trigger without any steps changes nothing", FirstEnterGame, 0, 0, true},
                    {"the stage mirrored", LevelClear, 5, 2, false},
                    {"one of its quests", QuestSuccess, 8, 0, true},
                    {"its chapter twice", LevelClear, 2, 2, false},
                    {"another quest", QuestSuccess, 2, 0, false}};

    for (const auto& each : triggers) {
        guide.TriggerGuide(each.Type, each.Parm1, each.Parm2);
        EXPECT_EQ(guide.IsGuiding(), each.Queued) << each.What;
    }
}
