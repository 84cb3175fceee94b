/*
 * Checks the gates of game functions against the three FunctionUnlockCfg rows in StoreTest.cpp, by
 * moving the player's stage or quest and asking again.
 */
#include "data/progress/UnlockManager.h"

#include "data/StoreTest.h"

using UnlockManagerTest = StoreTest;

// The rule is "3,5". Stage 3-5 itself is still closed and 3-6 is open; 4-1 is open although its
// level is lower, since the chapter counts first.
TEST_F(UnlockManagerTest, AStageGateOpensOnlyPastItsStage) {
    const struct {
        int Chapter, Level;
        bool Open;
    } cases[] = {{2, 9, false}, {3, 5, false}, {3, 6, true}, {4, 1, true}};

    for (const auto& [chapter, level, open] : cases) {
        Store().MaxChapter = chapter;
        Store().MaxLevel = level;
        EXPECT_EQ(UnlockManager::Instance().IsUnlock(E_FunctionType::DayBoss), open) << chapter << "-" << level;
    }
}

TEST_F(UnlockManagerTest, AQuestGateOpensAfterItsQuestAndWhenTheLineIsFinished) {
    // The gate names quest 1. Quest 99 has no row, which stands for a finished line.
    for (const auto& [quest, open] : {std::pair(1, false), {2, true}, {99, true}}) {
        Quests().InitCurQuest(quest, 0);
        EXPECT_EQ(UnlockManager::Instance().IsUnlock(E_FunctionType::Seize), open) << quest;
    }
}

TEST_F(UnlockManagerTest, WhatHasNoRuleIsOpen) {
    const UnlockManager& gates = UnlockManager::Instance();
    // Building 2 has a rule that asks for stage 1-1, which this player has not passed. Building 1,
    // a call without a value and the tower match no row.
    EXPECT_FALSE(gates.IsUnlock(E_FunctionType::Building, {2}));
    EXPECT_TRUE(gates.IsUnlock(E_FunctionType::Building, {1}));
    EXPECT_TRUE(gates.IsUnlock(E_FunctionType::Building));
    EXPECT_TRUE(gates.IsUnlock(E_FunctionType::Tower));
}
