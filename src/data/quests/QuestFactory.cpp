/*
 * Turns a quest kind and its table row into a quest object. The overload with one parameter
 * chooses the class; the other checks that the row is long enough and then runs Init. Callers must
 * expect null from both, as a bad row is logged and not thrown.
 */
#include "data/quests/QuestFactory.h"

#include "data/quests/CounterQuests.h"
#include "data/quests/StateQuests.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"

namespace {

// The smallest number of values a row of this kind must have. Quest::Value reads a missing value
// as 0, so a BuildItem row with one value would get the target 0 and count as finished at once.
size_t ValueCount(E_QuestType type) {
    using enum E_QuestType;
    constexpr E_QuestType WithTwo[] = {ChapterAndLevel, BuildingLv, SkillLvUp, GirlWork,
                                       EquipByRare,     EquipByLv,  BuildItem, GetBuildReward};
    return Contains(WithTwo, type) ? 2 : 1;
}

}  // namespace

// The quest comes back without id or values; a plain counter has the target 0 and already passes
// IsSuccess in that state, so Init must run before it is used.
QuestPtr QuestFactory::CreateQuest(E_QuestType type) {
    switch (type) {
        case E_QuestType::ChapterAndLevel: return std::make_shared<ChapterAndLevelQuest>();
        case E_QuestType::QiangHua: return std::make_shared<QiangHuaQuest>();
        case E_QuestType::ChallengeDayBoss: return std::make_shared<ChallengeDayBossQuest>();
        case E_QuestType::BuildingLv: return std::make_shared<BuildingLvQuest>();
        case E_QuestType::BuildEquip: return std::make_shared<BuildEquipQuest>();
        case E_QuestType::SkillLvUp: return std::make_shared<SkillLvUpQuest>();
        case E_QuestType::SeizeGirl: return std::make_shared<SeizeGirlQuest>();
        case E_QuestType::GirlWork: return std::make_shared<GirlWorkQuest>();
        case E_QuestType::EquipByRare: return std::make_shared<EquipByRareQuest>();
        case E_QuestType::EquipByLv: return std::make_shared<EquipByLvQuest>();
        case E_QuestType::EquipSkill: return std::make_shared<EquipSkillQuest>();
        case E_QuestType::KillMonster: return std::make_shared<KillMonsterQuest>();
        case E_QuestType::GirlBattle: return std::make_shared<GirlBattleQuest>();
        case E_QuestType::Login: return std::make_shared<LoginQuest>();
        case E_QuestType::BuildItem: return std::make_shared<BuildItemQuest>();
        case E_QuestType::GetBuildReward: return std::make_shared<GetBuildRewardQuest>();
        case E_QuestType::GirlUpgrade: return std::make_shared<GirlUpgradeQuest>();
        case E_QuestType::TowerBattleWin: return std::make_shared<TowerBattleWinQuest>();
        // There is no default, so compilers can warn about an enumerator without a case. Numbers
        // outside the enum, which a cast from a table can produce, match no case and reach the
        // error below as None does.
        case E_QuestType::None: break;
    }
    Console::Error("不存在的任务类型:{0}", static_cast<int>(type));
    return nullptr;
}

QuestPtr QuestFactory::CreateQuest(int id, E_QuestType type, int progress, const std::vector<int>& valueList) {
    QuestPtr quest = CreateQuest(type);
    if (!quest) return nullptr;
    // Surplus values are accepted and passed on; just a row that is too short is refused.
    if (valueList.size() < ValueCount(type)) {
        Console::Error("Quest {} needs {} values", id, ValueCount(type));
        return nullptr;
    }
    quest->Init(id, type, progress, valueList);
    return quest;
}
