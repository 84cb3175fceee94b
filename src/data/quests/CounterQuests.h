#pragma once

#include "data/quests/Quest.h"

/// Counts reports up to its first value, and announces each step.
class CounterQuest : public Quest {
public:
    void RecordProgress(const std::vector<int>&) override {
        ++Progress;
        Announce();
    }
};

/// Counts likewise, but announces only the last step.
class QuietCounterQuest : public Quest {
public:
    void RecordProgress(const std::vector<int>&) override {
        ++Progress;
        AnnounceIfDone();
    }
};

using ChallengeDayBossQuest = CounterQuest;
using BuildEquipQuest = CounterQuest;
using SeizeGirlQuest = CounterQuest;
using KillMonsterQuest = CounterQuest;
using GirlBattleQuest = CounterQuest;
using TowerBattleWinQuest = CounterQuest;
using LoginQuest = QuietCounterQuest;
using GirlUpgradeQuest = QuietCounterQuest;

/// Values: one that only the server reads, count.
class BuildItemQuest final : public CounterQuest {
    int Target() const override { return Value(1); }
};

/// Values: building, count.
class GetBuildRewardQuest final : public QuietCounterQuest {
public:
    void RecordProgress(const std::vector<int>& report) override {
        if (IsAboutFirstValue(report)) QuietCounterQuest::RecordProgress(report);
    }

private:
    int Target() const override { return Value(1); }
};
