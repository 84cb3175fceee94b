/*
 * Tells how far a role has come: which stage is next, which buildings are open and how a quest
 * stands. Deeds are recorded in two books at once, and Measure compares either a count from the
 * given book or the role's present state with the target in the quest's values. Missing values
 * read as 0.
 */
#include "standin/rules/Progress.h"

#include <algorithm>

#include "data/config/GeneralTables.h"
#include "data/config/ItemTables.h"
#include "data/config/QuestTables.h"
#include "data/config/StageTables.h"
#include "engine/core/Lists.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Refusal.h"

namespace standin {
namespace {

bool IsOpen(const Role& role, const FunctionUnlockCfg& gate) {
    constexpr int AfterQuest = 1, AfterStage = 2;
    const int first = ElementOr(gate.UnlockValue, 0), second = ElementOr(gate.UnlockValue, 1);
    // The quest named by the gate must be behind the player, not merely current. A MainQuest
    // without a row in the task table opens the gate too.
    if (gate.UnlockType == AfterQuest) return role.MainQuest > first || !TaskCfg::HasData(role.MainQuest);
    // A gate of any other type is open. For stages, the one after the last cleared is compared:
    // with 1-4 cleared and 1-5 next, a gate at 1-4 is open and one at 1-5 is shut.
    return gate.UnlockType != AfterStage || FurthestStage(role) > Stage{first, second};
}

template <class List, class Test>
int CountWhere(const List& list, Test test) {
    return static_cast<int>(std::ranges::count_if(list, test));
}

// Counts slots, not pieces: the set keeps a slot once however many worn pieces share it. The
// member pointer picks the column to compare, Grade or Lv.
int SlotsWearing(const Role& role, int ItemCfg::*quality, int least) {
    std::set<int> slots;
    for (const Item& item : role.Bag) {
        if (item.Worn && Row<ItemCfg>(item.Id).*quality >= least) slots.insert(SlotOf(item));
    }
    return static_cast<int>(slots.size());
}

int SlotLevelSum(const Role& role) {
    int sum = 0;
    for (const auto& [slot, level] : role.SlotLevels) sum += level;
    return sum;
}

int BuildingLevel(const Role& role, E_BuildingType type) {
    return role.Town.contains(type) ? role.Town.at(type).Level : 0;
}

int WorkerCount(const Role& role, E_BuildingType type) {
    if (!role.Town.contains(type)) return 0;
    // An empty uid marks a free place.
    return CountWhere(role.Town.at(type).Workers, [](const std::string& uid) { return !uid.empty(); });
}

}  // namespace

// Takes the first row that is greater, so the table has to be in ascending order. Chapters are
// compared before levels: 2-1 comes after 1-9.
Stage StageAfter(Stage stage) {
    for (const GameLevelCfg* row : GameLevelCfg::AllData()) {
        const Stage next{row->Group_ChapterID, row->Group_LevelID};
        if (next > stage) return next;
    }
    return stage;
}

bool IsUnlocked(const Role& role, E_BuildingType building) {
    const auto* gate = FirstWhere(FunctionUnlockCfg::AllData(), [&](const FunctionUnlockCfg* row) {
        return static_cast<E_FunctionType>(row->FunctionId) == E_FunctionType::Building &&
               static_cast<E_BuildingType>(ElementOr(row->FunctionValue, 0)) == building;
    });
    // A building that no row mentions is open from the start. When several rows name it, only the
    // first counts.
    return !gate || IsOpen(role, *gate);
}

void RecordDeed(Role& role, E_QuestType kind, int count, E_BuildingType where) {
    // Career keeps the total while the daily book starts afresh, so one deed serves both kinds of
    // quest. A new key starts at 0.
    for (QuestBook* book : {&role.Career, &role.Today.Quests}) book->Deeds[{kind, where}] += count;
}

int CountDeeds(const QuestBook& book, E_QuestType kind, E_BuildingType where) {
    int total = 0;
    for (const auto& [deed, count] : book.Deeds) {
        if (deed.first == kind && (where == E_BuildingType::None || where == deed.second)) total += count;
    }
    return total;
}

QuestProgress Measure(const Role& role, const QuestBook& book, E_QuestType kind, const std::vector<int>& values) {
    const int first = ElementOr(values, 0), second = ElementOr(values, 1);
    const auto building = static_cast<E_BuildingType>(first);
    switch (kind) {
        using enum E_QuestType;
        // The comparison becomes 0 or 1 against a target of 1, so such a quest shows no steps in
        // between.
        case ChapterAndLevel: return {FurthestStage(role) > Stage{first, second}, 1};
        case QiangHua: return {SlotLevelSum(role), first};
        case BuildingLv: return {BuildingLevel(role, building), second};
        // A skill that the role lacks comes back as an empty one with level 0.
        case SkillLvUp: return {FirstWhere(role.Skills, [&](auto& skill) { return skill.Id == first; }).Level, second};
        case GirlWork: return {WorkerCount(role, building) >= second, 1};
        // Here the number wanted comes first and the quality second: {3, 4} asks for three slots
        // with pieces of Grade 4 or better.
        case EquipByRare: return {SlotsWearing(role, &ItemCfg::Grade, second), first};
        case EquipByLv: return {SlotsWearing(role, &ItemCfg::Lv, second), first};
        case EquipSkill: return {CountWhere(role.Skills, [](auto& skill) { return skill.Slot > 0; }), first};
        // These values are a building and then a count. Other deed quests hold the count first and
        // take in every building.
        case BuildItem:
        case GetBuildReward: return {CountDeeds(book, kind, building), second};
        default: return {CountDeeds(book, kind), first};
    }
}

}  // namespace standin
