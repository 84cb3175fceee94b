#pragma once

#include "standin/rules/Role.h"

namespace standin {

/// The stage that follows in the table, which for no stage at all is the first; after the last one, itself.
Stage StageAfter(Stage stage);
inline Stage FurthestStage(const Role& role) { return StageAfter(role.Cleared); }

bool IsUnlocked(const Role& role, E_BuildingType building);

/// Counts something done towards the quests of that kind.
void RecordDeed(Role& role, E_QuestType kind, int count = 1, E_BuildingType where = E_BuildingType::None);
/// With no building given, the deeds in all of them.
int CountDeeds(const QuestBook& book, E_QuestType kind, E_BuildingType where = E_BuildingType::None);

struct QuestProgress {
    int Current = 0;
    int Target = 0;

    bool IsDone() const { return Current >= Target; }
};

/// Some kinds count the book's deeds; the others look at what the role has.
QuestProgress Measure(const Role& role, const QuestBook& book, E_QuestType kind, const std::vector<int>& values);

}  // namespace standin
