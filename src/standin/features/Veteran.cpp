/*
 * Turns a new role into a far advanced one, partly by writing to its fields and partly by calling
 * the feature modules. How far it gets is given in percent of the configuration tables, so it
 * moves with them. The steps feed each other through the role: the bag is filled before the hero
 * and the girls dress from it, the girls must exist before the town can take workers from them,
 * and the main quest is settled last, against the deeds written just before.
 */
#include "standin/features/Veteran.h"

#include <algorithm>
#include <ranges>

#include "data/config/ChallengeTables.h"
#include "data/config/EquipTables.h"
#include "data/config/GeneralTables.h"
#include "data/config/GirlTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "data/config/QuestTables.h"
#include "data/config/SkillTables.h"
#include "data/config/StageTables.h"
#include "data/config/TownTables.h"
#include "engine/core/Lists.h"
#include "standin/features/Arena.h"
#include "standin/features/Girls.h"
#include "standin/features/Hero.h"
#include "standin/features/Mail.h"
#include "standin/features/Production.h"
#include "standin/features/Town.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"

namespace standin {
namespace {

/// The row so many percent of the way through a list.
template <class Rows>
const auto& Along(const Rows& rows, size_t percent) {
    // Rounds down: of 11 rows, 80 percent gives index 10 * 80 / 100 = 8, while 0 and 100 give the
    // first and the last row. The list needs at least one row.
    return *rows.at((rows.size() - 1) * percent / 100);
}

ItemCfg::Rows ItemsOfKind(ItemType kind) {
    return Where(ItemCfg::AllData(), [&](const ItemCfg* row) { return KindOf(row->Id) == kind; });
}

void Advance(Role& role) {
    const GameLevelCfg& cleared = Along(GameLevelCfg::AllData(), 80);
    role.Cleared = {cleared.Group_ChapterID, cleared.Group_LevelID};
    role.Current = FurthestStage(role);
    // Stands at the last task until EarnRewards moves it to the last one whose goal is met.
    role.MainQuest = TaskCfg::AllData().back()->Id;
    const int level = Along(LvCfg::AllData(), 85).Id;
    // The level is not set but earned: each row below the target adds its experience, so a target
    // of 3 takes the rows 1 and 2.
    for (const LvCfg* row : LvCfg::AllData()) {
        if (row->Id < level) Grant(role, {{GlobalConstData::ExpItemId, row->Exp}});
    }
    role.Created -= 6 * Day;
    role.IdleSince = role.Now - Hour;  // as if it had left the game an hour ago
}

void FillBag(Role& role) {
    using enum ItemType;
    constexpr std::pair<ItemType, int> Supplies[] = {
        {Currency, 100'000}, {Materials, 50'000}, {Equip, 1},     {MonsterGirlEquip, 2}, {SkillChip, 200},
        {GirlExp, 200},      {MonsterGirlEgg, 5}, {SuitStone, 2}, {Box, 10},             {RandomBox, 10}};
    // The count is for each item of the kind, not for the kind as a whole. The experience item is
    // left out because it would add to what Advance has measured out for the level.
    for (const auto& [kind, count] : Supplies) {
        for (const ItemCfg* row : ItemsOfKind(kind)) {
            if (row->Id != GlobalConstData::ExpItemId) Grant(role, {{row->Id, count}});
        }
    }
    Grant(role, {{GlobalConstData::GoldItemId, 20'000'000}});
}

/// The best piece for that slot that nobody wears.
Item* BestSpare(Role& role, E_SlotType slot) {
    // Level counts before grade, as pairs compare their first part first: level 30 with grade 1
    // beats level 29 with grade 5. Among equals the first in the bag stays.
    const auto rank = [](const Item& piece) { return std::pair(Row<ItemCfg>(piece.Id).Lv, Row<ItemCfg>(piece.Id).Grade); };
    Item* best = nullptr;
    for (Item& piece : role.Bag) {
        // SlotOf is asked only about pieces that passed IsEquipment, so keep this order.
        if (piece.Worn || !IsEquipment(piece.Id) || SlotOf(piece) != static_cast<int>(slot)) continue;
        if (!best || rank(piece) > rank(*best)) best = &piece;
    }
    return best;
}

// Two skills stay unlearned and the last skill slot empty.
void TrainHero(Role& role) {
    // A slot gets its level even if the bag has no piece for it.
    for (int slot = 1; slot <= static_cast<int>(E_SlotType::Ring); ++slot) {
        if (Item* piece = BestSpare(role, static_cast<E_SlotType>(slot))) hero::Wear(role, *piece);
        role.SlotLevels[slot] = Along(EquipPositionCfg::GetGroupDataListByGroupId("Group_id", slot), 60).Group_Level;
    }
    // The rows of level 1 serve as the list of skills. With 8 of them and 5 slots, places 1 to 6
    // are learned, places 1 to 4 go into the slots of the same number, and 5 and 6 get slot 0,
    // which means none. The sizes are signed, so with fewer than three skills the loop simply does
    // not run.
    const auto& skills = SkillXCostCfg::GetGroupDataListByGroupId("Group_Level", 1);
    const auto slotCount = std::ssize(GlobalConst::Ints("SkillSlotUnlockLevel"));
    for (int place = 1; place <= std::ssize(skills) - 2; ++place) {
        const int id = skills[place - 1]->Group_id;
        const int level = Along(SkillXCostCfg::GetGroupDataListByGroupId("Group_id", id), 50).Group_Level;
        role.Skills.push_back({id, level, place < slotCount ? place : 0});
    }
}

// One seasoned girl of every kind, the last kinds forming the teams, and a few novices to level up or dismantle.
void RaiseGirls(Role& role) {
    // The number of girls decides below who is in the team, so it has to start at zero.
    role.Girls.clear();
    for (const MonsterGirlCfg* kind : MonsterGirlCfg::AllData() | std::views::reverse) {
        // Read before the recruit joins: with a team of 5, the sizes 0 to 4 pick the first five,
        // which are the last five kinds of the table.
        const bool inTeam = role.Girls.size() < role.Arena.Team.size();
        Girl& girl = girls::Recruit(role, kind->Id);
        girl.Level = Along(MonsterGirlLevelUpCfg::AllData(), inTeam ? 80 : 30).Id;
        if (!inTeam) continue;
        // BestSpare passes over worn pieces, so the girls recruited first choose first and a later
        // one may go without.
        for (const auto slot : {E_SlotType::GirlWeapon, E_SlotType::GirlArmor, E_SlotType::GirlRing}) {
            if (Item* piece = BestSpare(role, slot)) girls::Dress(role, girl, *piece);
        }
    }
    for (const MonsterGirlCfg* kind : MonsterGirlCfg::AllData() | std::views::take(4)) girls::Recruit(role, kind->Id);
    // The room grows by the number of girls, so a room of 30 with 20 girls becomes 50 and still
    // has 30 places free.
    role.GirlRoom += static_cast<int>(role.Girls.size());
    // In order of recruiting, so the trained team comes first and the novices last.
    const Json strongest = Map(role.Girls, &Girl::Uid);
    girls::LineUp(role, role.Arena.Team, strongest);
    girls::LineUp(role, role.Tower.Team, strongest);

    const MonsterEggCfg& egg = *MonsterEggCfg::AllData().back();
    // The first egg is due now, the second after its full time.
    role.Eggs = {{1, {egg.Id, role.Now}}, {2, {egg.Id, role.Now + egg.Time}}};
}

// Every building has a worker, and something to collect unless it is the canteen.
void GrowTown(Role& role) {
    town::CatchUp(role);
    // Starts behind the girls of the team: with a team of 5, the first building gets the girl at
    // index 5.
    size_t nextWorker = role.Arena.Team.size();
    for (auto& [type, building] : role.Town) {
        const int id = static_cast<int>(type);
        building.Level = Along(ArchitectureCfg::GetGroupDataListByGroupId("Group_Id", id), 70).Group_Lv;
        building.Workers[0] = ElementOr(role.Girls, nextWorker++).Uid;
        // Made after the level and the worker are set, so that it sees both.
        const Production production(role, building);
        if (production.Gathers()) {
            building.Jobs[1].Since -= Hour;
        } else if (!production.IsCanteen()) {
            const int recipe = FormulaCfg::GetGroupDataListByGroupId("Group_Arc", id).at(0)->Id;
            // As many are ready as were ordered, so nothing is left to wait for.
            building.Jobs[1] = {.Recipe = recipe, .Ordered = 2, .Ready = 2, .Since = role.Now};
        }
    }
}

// The main quest is the last one that the role has done, so that its reward is there to be claimed.
void EarnRewards(Role& role) {
    role.Arena.Division = Along(MonsterGirlDivisionCfg::AllData(), 50).Id;
    role.Arena.Points = Row<MonsterGirlDivisionCfg>(role.Arena.Division).Score - 10;  // One win from promotion.
    arena::PayWages(role, true);
    mail::Send(role, "好久不见", "苔谷的大家都很想念你。", {});
    for (const TowerInfoCfg* tower : TowerInfoCfg::AllData()) {
        const auto& floors = TowerCfg::GetGroupDataListByGroupId("Group_TowerID", tower->Id);
        role.Tower.FloorsCleared[tower->Id] = Along(floors, 30).Group_NumberOfPlies;
    }
    using enum E_QuestType;
    for (const auto kind : {ChallengeDayBoss, BuildEquip, GirlBattle, GirlUpgrade, TowerBattleWin}) {
        role.Career.Deeds[{kind, {}}] = 100;
    }
    RecordDeed(role, KillMonster, 5000);
    role.Career.Deeds[{SeizeGirl, {}}] = 20;
    role.Career.Deeds[{Login, {}}] = 3;
    role.SignedDays = {1, 2};
    // Must follow the deeds above. A later match replaces an earlier one, so the quest can land
    // beyond tasks that are not done; with no match it keeps the value from Advance.
    for (const TaskCfg* task : TaskCfg::AllData()) {
        const auto kind = static_cast<E_QuestType>(task->Type);
        if (Measure(role, role.Career, kind, task->TypeValue).IsDone() && kind != KillMonster) role.MainQuest = task->Id;
    }
    // Grants exactly the amount that the milestone asks for.
    const auto reach = [&](const auto& milestone) { Grant(role, {{milestone.Item, milestone.Num}}); };
    reach(*DailyTaskMilestoneCfg::AllData().front());
    reach(*NewPlayerTaskMilestoneCfg::AllData().front());
}

}  // namespace

// Meant for one call on a new role: skills are appended and supplies added, so a second call would
// list the skills twice.
void MakeVeteran(Role& role) {
    Advance(role);
    FillBag(role);
    TrainHero(role);
    RaiseGirls(role);
    GrowTown(role);
    EarnRewards(role);
}

}  // namespace standin
