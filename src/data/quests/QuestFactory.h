#pragma once

#include <vector>

#include "data/quests/Quest.h"

class QuestFactory {
public:
    /// Null (and logged) for an unknown kind.
    static QuestPtr CreateQuest(E_QuestType type);
    /// A quest that is ready for use; null (and logged) also when the row has too few values for its kind.
    static QuestPtr CreateQuest(int id, E_QuestType type, int progress, const std::vector<int>& valueList);
};
