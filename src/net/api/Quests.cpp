/*
 * Fetches the daily, new-player and sign-in tasks, claims their rewards and hands the results to
 * QuestManager. Daily and new-player tasks are matched with their config tables, and those without
 * a row are left out. A single quest or milestone claim is marked locally once the server agrees,
 * while claiming everything, or a sign-in day, fetches the list again instead. Refresh events are
 * raised after the manager has been updated, so listeners can read the new state.
 */
#include <set>

#include "data/RequiredKeys.h"
#include "data/config/QuestTables.h"
#include "data/quests/QuestFactory.h"
#include "data/quests/QuestManager.h"
#include "framework/EventKey.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"

namespace {

// Null for a task that the table lacks.
template <class TaskTable>
QuestPtr ReadQuest(const Json& task) {
    const TaskTable* row = TaskTable::GetDataById(task["task_id"].AsInt());
    if (!row) return nullptr;
    // The type and the target value come from the table; the server supplies only the status and
    // whether the reward was claimed.
    QuestPtr quest =
        QuestFactory::CreateQuest(row->Id, static_cast<E_QuestType>(row->Type), task["status"].AsInt(), row->Value);
    if (quest) quest->IsGetedReward = task["is_get"].AsInt() == 1;
    return quest;
}

// As a set, so an id that the server lists twice counts once.
std::set<int> ClaimedMilestones(const Json& reply) {
    const std::vector<int> ids = reply["milestone"].AsIntList();
    return {ids.begin(), ids.end()};
}

void OnQusetSuccess(const Json& reply) {
    // Granted before the check, so a reply that names no next quest still pays out and only the
    // move to that quest is skipped.
    GrantItems(reply["item_list"]);
    if (!CheckKeys(reply, "/role/quest", {"quest_id"})) return;
    QuestManager::Instance().InitCurQuest(reply["quest_id"].AsInt(), reply["progress"].AsInt());
}

void OnGetDayQuestList(const Json& reply) {
    // With no data at all the present quests are kept, whereas an empty task_list goes on and is
    // handed over as an empty list.
    if (!reply.Exists()) return;
    QuestList quests = ReadEach(reply["task_list"], ReadQuest<DailyTaskCfg>);
    // ReadQuest leaves a null for each task that it could not build, and these must go before the
    // manager receives the list.
    std::erase(quests, nullptr);
    QuestManager::Instance().InitDayQuest(std::move(quests), ClaimedMilestones(reply));
    Raise(EventKey::RefreshDayQuestProgress);
}

void OnGetNewPlayerQuestList(const Json& reply) {
    if (!reply.Has("task_list")) return;
    OrderedMap<int, QuestList> questsByDay;
    for (const Json& task : reply["task_list"].Elements()) {
        // Groups the quests by day: tasks for days 1, 1 and 2 give a list of two and a list of
        // one. The day is looked up only for a quest that was built, so an unknown task does not
        // create an empty day.
        if (const QuestPtr quest = ReadQuest<NewPlayerTaskCfg>(task)) questsByDay[task["day"].AsInt()].push_back(quest);
    }
    QuestManager::Instance().InitNewPlayerQuestList(std::move(questsByDay), ClaimedMilestones(reply),
                                                    reply["end_time"].AsLong());
    Raise(EventKey::Refresh7DayQuestProgress);
}

SignInData ReadSignInDay(const Json& day) {
    return {
        .GroupId = day["event_id"].AsInt(), .Day = day["day"].AsInt(), .IsGettedReward = day["status"].AsInt() == 1};
}

void RefreshSingInData(const Json& reply) {
    // Without a task_list the earlier sign-in data stays whole, with its current day and end time.
    if (!reply.Has("task_list")) return;
    QuestManager::Instance().InitSignInData(ReadEach(reply["task_list"], ReadSignInDay), reply["cur_day"].AsInt(),
                                            reply["end_time"].AsLong());
}

// Claims one quest or milestone. It is marked only on success, so that a refused claim can be tried again.
void Claim(const char* path, int id, void (QuestManager::*mark)(int), std::string_view refreshEvent) {
    // The arguments are copied into the handler, which runs after Claim has returned. The event is
    // only a view, so the text behind it must last until the reply.
    Post(path, {{"task_id", id}}, {Own([=](const Json& reply) {
             (QuestManager::Instance().*mark)(id);
             GrantItems(reply["item_list"]);
             // Raised last, so listeners find the quest marked and its items granted.
             Raise(refreshEvent);
         })});
}

}  // namespace

void GameClientManager::QuestSuccess(int id) { Post("/role/quest", {{"quest_id", id}}, {Own(OnQusetSuccess)}); }

void GameClientManager::RequestDayQuestList(ReplyHandler callback) {
    Post("/daily/getList", {}, {Own(OnGetDayQuestList), callback});
}

void GameClientManager::GetDayQuestReward(int taskId) {
    Claim("/daily/getTaskReward", taskId, &QuestManager::GetDayQuestReward, EventKey::RefreshDayQuestProgress);
}

void GameClientManager::GetDayQuestProgressReward(int milestoneId) {
    Claim("/daily/getReward", milestoneId, &QuestManager::GetDayProgressReward, EventKey::RefreshDayQuestProgress);
}

void GameClientManager::GetDayQuestAllReward() {
    // No quest is marked here; the fresh list brings the claimed state. That request waits in the
    // queue until this reply has been dealt with.
    Post("/daily/getAllReward", {}, {Own(OnGetReward), Then([this] { RequestDayQuestList(); })});
}

void GameClientManager::RequestNewPlayerQuestList(ReplyHandler callback) {
    Post("/new_player_task/getList", {}, {Own(OnGetNewPlayerQuestList), callback});
}

void GameClientManager::GetNewPlayerQuestReward(int taskId) {
    Claim("/new_player_task/getTaskReward", taskId, &QuestManager::GetNewPlayerQuestReward,
          EventKey::Refresh7DayQuestProgress);
}

void GameClientManager::Get7DayQuestProgressReward(int milestoneId) {
    Claim("/new_player_task/getReward", milestoneId, &QuestManager::GetNewPlayerProgressReward,
          EventKey::Refresh7DayQuestProgress);
}

void GameClientManager::GetNewPlayerQuestAllReward() {
    Post("/new_player_task/getAllReward", {}, {Own(OnGetReward), Then([this] { RequestNewPlayerQuestList(); })});
}

void GameClientManager::RequestSignInData(ReplyHandler callback, Action onFailure) {
    Post("/seven_sign/getList", {}, {Own(RefreshSingInData), callback}, std::move(onFailure));
}

void GameClientManager::GetSignInReward(int eventId, int day) {
    // The list is fetched again with neither callback nor failure action, so only the manager
    // learns of the claimed day.
    Post("/seven_sign/getTaskReward", {{"event_id", eventId}, {"day", day}},
         {Own(OnGetReward), Then([this] { RequestSignInData(); })});
}
