// The client builds its state from changes, the server keeps its own. These tests catch drift between the two.

#include <fmt/ranges.h>

#include "data/config/ChallengeTables.h"
#include "data/config/GlobalConst.h"
#include "data/config/GlobalConstData.h"
#include "data/config/ShopTables.h"
#include "data/config/SkillTables.h"
#include "data/config/StageTables.h"
#include "data/config/TownTables.h"
#include "data/items/BagManager.h"
#include "data/player/EggData.h"
#include "data/player/GameDataManager.h"
#include "data/player/PlayerData.h"
#include "data/player/ShopData.h"
#include "data/quests/QuestManager.h"
#include "data/town/BuildData.h"
#include "data/town/BuildingData.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "support/GameTest.h"

namespace {

// Building ids run from 1 to this number, and loops over the town use them directly.
constexpr int BuildingCount = 8;
constexpr std::array Workshops{E_BuildingType::Smithy, E_BuildingType::Library, E_BuildingType::WritingRoom};

GameClientManager& Client() { return GameClientManager::Instance(); }
GameDataManager& Role() { return GameDataManager::Instance(); }
BagItemList Owned(ItemType kind) { return BagManager::Instance().GetBagItemListByItemType(kind); }

// Throws if the building has no slot. Call it anew for each look at the slot, since the town
// changes as replies come in.
const BuildData& FirstSlot(E_BuildingType type) { return *Role().GetBuildingData(static_cast<int>(type))->BuildList.at(0); }

void DescribeBag(std::set<std::string>& facts) {
    // Goes through the kinds by number up to and including ExpBox; a kind numbered after it would
    // not be compared.
    for (int kind = 0; kind <= static_cast<int>(ItemType::ExpBox); ++kind) {
        for (const BagItemPtr& item : Owned(static_cast<ItemType>(kind))) {
            // An item without equipment or girl data is described with default values, so one
            // format serves all kinds.
            const auto piece = item->GetExternData<EquipmentItemData>().value_or(EquipmentItemData());
            const auto girl = item->GetExternData<GirlItemData>().value_or(GirlItemData());
            facts.insert(fmt::format("{} is {} x{}, worn {} suit {} entries {}, level {}+{} talents {} wears {}", item->ID,
                                     item->BaseID, item->Count, piece.IsEquip, piece.SuitId, piece.EntryIdList, girl.Lv,
                                     girl.Exp, girl.TalentList, girl.EquipList));
        }
    }
}

void DescribeTown(std::set<std::string>& facts) {
    for (int id = 1; id <= BuildingCount; ++id) {
        const auto building = Role().GetBuildingData(id);
        facts.insert(fmt::format("building {} level {} workers {}", id, building->Lv, building->GirlList));
        for (const auto& slot : building->BuildList) {
            // Leaves out the finished count and the end time of an order: they move on while the
            // game restarts and would show up as false differences.
            facts.insert(fmt::format("building {} slot {} makes {} x{}", id, slot->Slot, slot->Id, slot->TargetCount));
        }
    }
}

void DescribeQuests(std::set<std::string>& facts) {
    const QuestManager& quests = QuestManager::Instance();
    // No current main quest is written as 0.
    facts.insert(fmt::format("main quest {}", quests.CurQuest ? quests.CurQuest->Id : 0));
    for (const QuestList& list : {quests.DayQuestList, quests.GetTotalNewPlayerQuest()}) {
        for (const QuestPtr& quest : list) {
            // The server can only estimate kills.
            const int progress = quest->Type == E_QuestType::KillMonster ? 0 : quest->GetProgress().Current;
            facts.insert(fmt::format("quest {} at {} claimed {}", quest->Id, progress, quest->IsGetedReward));
        }
    }
}

/// All that the client believes about the role, one line for each fact.
std::set<std::string> Beliefs() {
    // Facts are kept as text in a sorted set, so two snapshots can be compared in one pass and a
    // difference reads as a plain sentence. State that is not described here is not compared.
    const GameDataManager& role = Role();
    std::set<std::string> facts{
        fmt::format("level {}+{} stage {}-{}", role.PlayerLv, role.PlayerExp, role.MaxChapter, role.MaxLevel),
        fmt::format("division {}+{} claimed {}", role.PlayerDanLv, role.PlayerDanExp, role.DanGettedRewardSet),
        fmt::format("tries {} {} {}", role.BossChallengeCount, role.GirlChallengeCount, role.TowerChallengeCount),
        fmt::format("floors {} teams {} {}", role.TowerMaxLayerDict, role.TeamAtk, role.TowerTeamAtk),
        fmt::format("room {} slot levels {}", role.GirlMaxCount, role.GetTotalSlotLv())};
    for (const SkillDataPtr& skill : role.GetAllSkillDataList()) {
        facts.insert(fmt::format("skill {} level {} slot {}", skill->Id, skill->Lv, skill->Slot));
    }
    DescribeBag(facts);
    DescribeTown(facts);
    DescribeQuests(facts);
    return facts;
}

class Agreement : public GameTest {
protected:
    Agreement() : GameTest({.Veteran = true}) {
        // Redirected before the first login, so that complaints during login fail the test too.
        // The phrases must match the wording of the log, and so must the prefix by which town
        // requests are counted.
        Console::Redirect([this](Console::Level, std::string_view line) {
            for (const char* complaint : {"后端", "Can't find", "连接失败"}) {
                if (line.find(complaint) != line.npos) ADD_FAILURE() << line;
            }
            TownFetches += line.starts_with("发送协议:/town/info");
        });
        LogIn();
        // Idle income is counted in minutes from the role's creation, so the time is taken right
        // before it. The role can be created only after the login and has to exist before the game
        // is entered.
        _created = static_cast<int64_t>(Clock::UnixTime());
        SDKManager::Instance().CreatePlayerRole("小安");
        Enter();
    }

    // The redirected function holds a pointer to this fixture, so it must be gone before the
    // fixture's members are.
    ~Agreement() override { Console::Redirect(nullptr); }

    /// Lets the requests made so far, and those that their replies cause, be answered.
    void Settle() { Game.Run(0.1); }

    // Takes a snapshot of the client's state, restarts the game so that the state has to come from
    // the server again, and expects no fact to be added, lost or changed. Waiting up to 61 s is
    // enough to meet second 2 of a minute once. Logging in and entering run another 5.2 s, so the
    // second snapshot falls well before the next payment.
    void ExpectTheSameAfterARestart() {
        // Just after a minute's idle income has been paid, so that the next entry brings none.
        Game.RunUntil([&] { return (static_cast<int64_t>(Clock::UnixTime()) - _created) % 60 == 2; }, 61);
        Client().HeartBeat();
        Settle();
        const std::set<std::string> before = Beliefs();
        Game.Restart();
        LogIn();
        Enter();
        std::vector<std::string> differences;
        // Needs both ranges sorted, which the sets guarantee. A changed fact appears twice, in its
        // old and its new form.
        std::ranges::set_symmetric_difference(before, Beliefs(), std::back_inserter(differences));
        EXPECT_THAT(differences, testing::IsEmpty());
    }

    // Counts from the first login on, so the fetches made on entering the game are included.
    int TownFetches = 0;

private:
    void LogIn() {
        Game.Run(2);
        SDKManager::Instance().Login();
        Settle();
    }

    void Enter() {
        // Lets the reply to the login or the role creation arrive before the game is entered.
        Settle();
        Client().EnterGame();
        Game.Run(3);
    }

    int64_t _created = 0;
};

void ShopAndOpenPresents() {
    // Requests are answered only when the game runs, which the test does after the whole step. The
    // calls here therefore build on what the client knew when the step began.
    for (const auto& [id, shop] : Role().ShopDict) Client().BuyGoods(id, shop->GoodsItemList.at(0)->GoodsId, 1);
    Client().RefreshShopTab(StoreCfg::AllData().front()->Id);
    SDKManager::Instance().Pay(PaymentCfg::AllData().front()->Id, 1);
    SDKManager::Instance().GetCodeReward("MOSSVALE");
    for (const ItemType kind : {ItemType::Box, ItemType::RandomBox}) {
        for (const BagItemPtr& box : Owned(kind)) Client().OpenBox(box->ID, static_cast<int>(box->Count));
    }
    Client().GetAllMailReward();
    Client().DelMail();
    Client().PlayerUpgradeSkill();
}

void CatchAndHatch() {
    // Three copies of the first crew's id, not a list of a 3 and an id.
    Client().GetGirl(std::vector(3, CaptureCrewCfg::AllData().front()->Id));
    // Slot 1 has to be emptied before another egg can go in. Starting names the egg by its own ID,
    // stopping by its BaseID as text. Slot 2 is used for speeding up, so the two do not mix.
    Client().GetHatchEgg(1, Role().GetEggData(1)->EggId);
    Client().StartHatchEgg(1, Owned(ItemType::MonsterGirlEgg).at(0)->ID);
    Client().StopHatchEgg(1, std::to_string(Owned(ItemType::MonsterGirlEgg).at(0)->BaseID));
    Client().SpeedUpEgg(2, Role().GetEggData(2)->EggId);
}

// Each of these is done once more than is free.
void Fight() {
    Client().BattleWin(Role().MaxChapter, Role().MaxLevel);
    const int tower = TowerInfoCfg::AllData().front()->Id;
    const std::string opponent = Role().GirlChallengeDataList.at(2)->RoleId;
    // The loop includes the limit itself: with 2 free tries it runs for 0, 1 and 2, which makes
    // three.
    for (int used = 0; used <= QuickIdleAttempts.FreeTimes(); ++used) Client().QuickGuaJi();
    for (int used = 0; used <= DayBossAttempts.FreeTimes(); ++used) Client().DayBossWin(BossBattleCfg::AllData().front()->Id);
    // The second fight is lost and the others are won, so both outcomes are compared.
    for (int used = 0; used <= ArenaAttempts.FreeTimes(); ++used) Client().ChallengeOtherPlayerEnd(opponent, used != 1);
    for (int used = 0; used <= TowerAttempts.FreeTimes(); ++used) {
        // The highest floor known to the client stays the same until the replies arrive, so adding
        // the count makes each win one floor higher: from 5 on, floors 5, 6 and 7.
        Client().TowerBattleWin(tower, Role().TowerMaxLayerDict.at(tower) + used);
    }
}

void Order(E_BuildingType type, int count) {
    const int id = static_cast<int>(type);
    // Takes the first formula of the group for that building, and its first slot. Throws if the
    // building has none.
    Client().StartBuild(id, 1, FormulaCfg::GetGroupDataListByGroupId("Group_Arc", id).at(0)->Id, count);
}

void RunTheTown() {
    Client().GetAllRewards();
    // Taken once before the loop, so the positions stay put while girls are sent to work.
    const BagItemList girls = Owned(ItemType::MonsterGirl);
    for (int id = 1; id <= BuildingCount; ++id) {
        Client().UpgradeBuilding(id);
        // Counts from the end: building 1 gets the last girl and building 8 the eighth from last,
        // so none works twice. The role must own at least eight.
        Client().AddGirl(id, girls.at(girls.size() - id)->ID, 1);
    }
    Order(E_BuildingType::Smithy, 1);
    // Frees the slot for the larger order below, so a cancelled order is part of the comparison
    // too.
    Client().CancelBuild(static_cast<int>(E_BuildingType::Smithy), 1);
    for (const E_BuildingType type : Workshops) Order(type, 3);
    Order(E_BuildingType::Canteen, 1);
}

void ClaimEverything() {
    QuestManager& quests = QuestManager::Instance();
    quests.GetQuestReward();
    Client().GetSignInReward(quests.SignInDataList.at(0).GroupId, quests.CurDay);
    Client().GetDayQuestAllReward();
    Client().GetNewPlayerQuestAllReward();
    Client().GetAllDanReward();
}

TEST_F(Agreement, AfterABusyVisitTheServerHoldsWhatTheClientHeld) {
    // Each step is settled before the next, because later steps use what earlier ones brought in.
    for (const auto step : {ShopAndOpenPresents, CatchAndHatch, RunTheTown, ClaimEverything, Fight}) {
        step();
        Settle();
    }
    ExpectTheSameAfterARestart();
}

TEST_F(Agreement, EveryOrderIsReadyWhenTheClientExpectsItWithoutPolling) {
    RunTheTown();
    Settle();
    std::map<E_BuildingType, int64_t> ends;
    // The promised end times are noted once, at the start. A later change of an end time does not
    // move the goal.
    for (const auto type : Workshops) ends[type] = FirstSlot(type).EndTime;
    int seconds = 0;
    // Looks once a second and gives up after 600 s, so an order that never finishes leaves its
    // entry in the map and fails the check below.
    for (; !ends.empty() && seconds < 600; ++seconds) {
        Game.Run(1);
        std::erase_if(ends, [](const auto& order) {
            // Three is the count that RunTheTown orders in each workshop. The canteen's single
            // order is not followed.
            if (FirstSlot(order.first).CurCount < 3) return false;
            EXPECT_NEAR(Clock::UnixTime(), static_cast<double>(order.second), 3) << "building " << static_cast<int>(order.first);
            return true;
        });
    }
    EXPECT_THAT(ends, testing::IsEmpty());
    // A client that asked every second would send about as many requests as there were seconds.
    // After 300 s fewer than 100 are allowed, the ones from entering the game included.
    EXPECT_LT(TownFetches, seconds / 3);
}

}  // namespace
