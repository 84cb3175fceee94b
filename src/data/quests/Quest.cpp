/*
 * Sets up a quest's shared state, caps the progress that screens show and tells listeners about
 * changes.
 */
#include "data/quests/Quest.h"

#include <algorithm>

#include "framework/ActionManager.h"
#include "framework/EventKey.h"

void Quest::Init(int id, E_QuestType type, int progress, std::vector<int> valueList) {
    Id = id;
    Type = type;
    ValueList = std::move(valueList);
    Progress = progress;
    // Comes last because a kind may recompute here from ValueList and replace the progress just
    // stored.
    OnInit();
}

QuestProgress Quest::GetProgress() {
    Recompute();
    // Progress beyond the target is cut: 7 of 5 becomes 5 of 5.
    Progress = std::min(Progress, Target());
    return {Progress, Target()};
}

void Quest::Announce() { ActionManager::Instance().Invoke(EventKey::RefreshQuest); }

void Quest::AnnounceIfDone() const {
    if (IsSuccess()) Announce();
}
