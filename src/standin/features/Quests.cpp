/*
 * Runs the main quest, the daily and newcomer quests and the sign-in days. Board holds what the
 * daily and newcomer quests share: it measures progress, marks a row as claimed and grants its
 * reward. The two differ in the tables they read, the tasks that are open and the book in which
 * claims are kept. A Board is built for each request but refers to the role's own book, so its
 * marks last. The main quest has no such book and simply moves on to the next id.
 */
#include "standin/features/Quests.h"

#include <algorithm>

#include "data/config/QuestTables.h"
#include "engine/core/Lists.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::quests {
namespace {

/// How long the seven days of quests and of signing in stay open, so that a missed day can be made up.
constexpr int WelcomeDays = 14;

Time WelcomeEnd(const Role& role) { return Midnight(role.Created, WelcomeDays); }

/// A list of quests that pay activity points, with the milestones that those points reach.
template <class Task, class Milestone>
class Board {
public:
    // The role and the book are held by reference and must outlive the board; the list of open
    // tasks is its own.
    Board(Role& role, QuestBook& book, typename Task::Rows tasks) : _role(role), _book(book), _tasks(std::move(tasks)) {}

    Json Describe() const {
        const auto tasks = Map(_tasks, [&](const Task* task) {
            const QuestProgress progress = ProgressOf(*task);
            // Progress is capped for display: 7 of 5 is shown as 5.
            Json json = Json::Object({{"task_id", task->Id},
                                      {"status", std::min(progress.Current, progress.Target)},
                                      {"is_get", int{_book.Tasks.contains(task->Id)}}});
            // Only task rows with a Group_Day field get a day, which lets one template serve both
            // tables.
            if constexpr (requires { task->Group_Day; }) json.Set("day", task->Group_Day);
            return json;
        });
        return Json::Object({{"task_list", tasks}, {"milestone", ListOf(_book.Milestones)}});
    }

    Json ClaimTask(const Form& form) {
        const Task& task = Row<Task>(form.Int("task_id"));
        // The lookup by id covers the whole table, so a task that isn't open must be refused here.
        // The comparison is by address, which needs Row and the task list to point at the same
        // table rows.
        Require(Contains(_tasks, &task), "任务尚未开放");
        // Only the client knows how many monsters really fell.
        Require(ProgressOf(task).IsDone() || KindOf(task) == E_QuestType::KillMonster, "任务未完成");
        // The insertion is check and mark in one: it fails for an id already claimed. It comes
        // after the other checks, so a refused claim leaves no mark.
        Require(_book.Tasks.insert(task.Id).second, "奖励已领取");
        return ItemsReply(Grant(_role, ParseAmounts(task.Reward)));
    }

    Json ClaimMilestone(const Form& form) {
        const Milestone& milestone = Row<Milestone>(form.Int("task_id"));
        Require(IsReached(milestone), "活跃度不足");
        Require(_book.Milestones.insert(milestone.Id).second, "奖励已领取");
        return ItemsReply(Grant(_role, ParseAmounts(milestone.Reward)));
    }

    /// The quests go first, since their points may reach further milestones.
    Json ClaimAll() {
        // Kill quests get no exemption here, unlike in ClaimTask: they are claimed only when the
        // measured progress is complete.
        Items gains = ClaimEach(_tasks, _book.Tasks, [&](const Task& task) { return ProgressOf(task).IsDone(); });
        Append(gains, ClaimEach(Milestone::AllData(), _book.Milestones, [&](auto& row) { return IsReached(row); }));
        return ItemsReply(gains);
    }

private:
    static E_QuestType KindOf(const Task& task) { return static_cast<E_QuestType>(task.Type); }
    QuestProgress ProgressOf(const Task& task) const { return Measure(_role, _book, KindOf(task), task.Value); }
    // Activity points are items in the bag. Claiming a milestone doesn't spend them, so one total
    // can reach several milestones.
    bool IsReached(const Milestone& milestone) const { return Held(_role, milestone.Item) >= milestone.Num; }

    // Grants the rewards together after the loop, so those of one row can't make another row of
    // the same pass count as earned. A row is marked only if it is earned, because the test stands
    // before the insertion.
    Items ClaimEach(const auto& rows, std::set<int>& claimed, auto isEarned) {
        Amounts rewards;
        for (const auto* row : rows) {
            if (isEarned(*row) && claimed.insert(row->Id).second) Append(rewards, ParseAmounts(row->Reward));
        }
        return Grant(_role, rewards);
    }

    Role& _role;
    QuestBook& _book;
    typename Task::Rows _tasks;
};

Board<DailyTaskCfg, DailyTaskMilestoneCfg> Daily(Role& role) {
    // Claims are kept in today's book here, but in the career book for the newcomer quests.
    return {role, role.Today.Quests, DailyTaskCfg::AllData()};
}

Board<NewPlayerTaskCfg, NewPlayerTaskMilestoneCfg> Newcomer(Role& role) {
    // The day of creation is day 1: created on day 100, a role is on its day 3 on day 102. A clock
    // set before the creation still gives day 1.
    const int day = std::max(1, DayNumber(role.Now) - DayNumber(role.Created) + 1);
    // Tasks open day by day and stay open through day 14; after that the list is empty and nothing
    // on it can be claimed.
    const auto isOpen = [&](const NewPlayerTaskCfg* task) { return task->Group_Day <= day && day <= WelcomeDays; };
    return {role, role.Career, Where(NewPlayerTaskCfg::AllData(), isOpen)};
}

SevenDaySignCfg::Rows SignInDays(const Role& role) {
    // Once the welcome ends there are no rows, which empties the list and makes SignIn refuse each
    // day.
    return role.Now < WelcomeEnd(role) ? SevenDaySignCfg::AllData() : SevenDaySignCfg::Rows();
}

int SignInDay(const Role& role) {
    // Counts recorded logins, not calendar days: the third login opens day 3 even after a break.
    // The number of rows is the upper limit.
    return std::min(CountDeeds(role.Career, E_QuestType::Login), static_cast<int>(SignInDays(role).size()));
}

}  // namespace

// Kills are left at 0, which makes the client go on from its own count.
int MainProgress(const Role& role) {
    // After the last quest, ClaimMain leaves an id without a row, which has no progress to
    // measure.
    if (!TaskCfg::HasData(role.MainQuest)) return 0;
    const auto& task = Row<TaskCfg>(role.MainQuest);
    const auto kind = static_cast<E_QuestType>(task.Type);
    return kind == E_QuestType::KillMonster ? 0 : Measure(role, role.Career, kind, task.TypeValue).Current;
}

void StartDay(Role& role) {
    for (const DailyTaskMilestoneCfg* milestone : DailyTaskMilestoneCfg::AllData()) {
        // Charging exactly what is held brings the points to 0. If milestones share an item, the
        // later ones find nothing left to take.
        Append(role.Untold, Charge(role, {{milestone->Item, Held(role, milestone->Item)}}));
    }
    RecordDeed(role, E_QuestType::Login);
}

// The client keeps the main quest's progress, so its word is taken that the quest is done.
Json ClaimMain(Role& role, const Form& form) {
    // A repeated request is refused too, since the first one has already moved the role to another
    // quest.
    Require(form.Int("quest_id") == role.MainQuest, "不是当前的主线任务");
    const Items rewards = Grant(role, ParseAmounts(Row<TaskCfg>(role.MainQuest).Reward));
    // Ids may have gaps, so the next quest is searched for. The search takes the first greater id
    // and relies on the table being in ascending order.
    const auto* next = FirstWhere(TaskCfg::AllData(), [&](const TaskCfg* task) { return task->Id > role.MainQuest; });
    role.MainQuest = next ? next->Id : role.MainQuest + 1;  // an id without a row ends the line
    return ItemsReply(rewards).Set("quest_id", role.MainQuest).Set("progress", MainProgress(role));
}

Json DailyList(Role& role, const Form&) { return Daily(role).Describe(); }
Json ClaimDaily(Role& role, const Form& form) { return Daily(role).ClaimTask(form); }
Json ClaimDailyMilestone(Role& role, const Form& form) { return Daily(role).ClaimMilestone(form); }
Json ClaimAllDaily(Role& role, const Form&) { return Daily(role).ClaimAll(); }

Json NewcomerList(Role& role, const Form&) { return Newcomer(role).Describe().Set("end_time", WelcomeEnd(role)); }
Json ClaimNewcomer(Role& role, const Form& form) { return Newcomer(role).ClaimTask(form); }
Json ClaimNewcomerMilestone(Role& role, const Form& form) { return Newcomer(role).ClaimMilestone(form); }
Json ClaimAllNewcomer(Role& role, const Form&) { return Newcomer(role).ClaimAll(); }

Json SignInList(Role& role, const Form&) {
    const auto days = Map(SignInDays(role), [&](const SevenDaySignCfg* row) {
        const int status = role.SignedDays.contains(row->Day);
        return Json::Object({{"event_id", row->Group_Id}, {"day", row->Day}, {"status", status}});
    });
    return Json::Object({{"task_list", days}, {"cur_day", SignInDay(role)}, {"end_time", WelcomeEnd(role)}});
}

Json SignIn(Role& role, const Form& form) {
    const int event = form.Int("event_id"), day = form.Int("day");
    const auto isNamed = [&](const SevenDaySignCfg* row) { return row->Group_Id == event && row->Day == day; };
    const auto& row = Found(FirstWhere(SignInDays(role), isNamed), "签到活动不存在");
    // Earlier days stay claimable, so only days ahead of the current one are refused.
    Require(day <= SignInDay(role), "还没到这一天");
    Require(role.SignedDays.insert(day).second, "奖励已领取");
    return ItemsReply(Grant(role, {{row.Item, row.Num}}));
}

}  // namespace standin::quests
