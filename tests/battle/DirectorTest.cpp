/*
 * Plays whole fights through the real client and checks which requests they send and which fight
 * follows. The constructor wraps the HTTP intercept, so that battle requests land in Sent, and
 * waits for a normal wave. A test starts a challenge, waits with AwaitFight until its enemies
 * fight, ends it by felling a side or by quitting, and compares what After returns. After clears
 * Sent first and returns when a normal wave is on again, so the request for that wave belongs to
 * the result.
 */
#include <fmt/core.h>

#include "battle/director/BattleManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "data/config/ChallengeTables.h"
#include "data/config/GlobalConstData.h"
#include "data/player/GameDataManager.h"
#include "data/player/PlayerData.h"
#include "drive/ReplySpoiler.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/net/Http.h"
#include "framework/GameManager.h"
#include "framework/SaveData.h"
#include "support/GameTest.h"

namespace {

// The real client with a late-game role. Fights are decided by felling one side as soon as they start.
struct DirectorTest : GameTest {
    using Type = BattleManager::E_ChallengeType;
    using Requests = std::vector<std::string>;
    static constexpr auto Own = E_CharacterType::Hero, Enemy = E_CharacterType::Monster;

    DirectorTest() : GameTest({.Veteran = true}) {
        Play("include steps/enter.drive");
        ReplySpoiler::Instance();
        Http& http = Http::Instance();
        // The intercept installed before is kept inside the new one and still handles the request;
        // this one just listens.
        http.Intercept = [this, spoil = http.Intercept](const HttpRequest& request, Http::Completion& completion) {
            const std::string path = request.Path();
            // The token is cut from the body, so that a recorded request can be compared as plain
            // text.
            if ((path.starts_with("/battle/") && path != "/battle/girl_update") || path == "/tower/clear") {
                Sent.push_back(path + Json::Parse(request.Body).Remove("token").Dump());
            }
            return spoil(request, completion);
        };
        // With the flag on, a won wave can lead to the chapter boss instead of the normal wave
        // that After waits for.
        SaveData::Instance().IsAutoChallenge = false;
        AwaitFight(Type::Normal);
    }

    static BattleManager& Battle() { return BattleManager::Instance(); }
    static GameDataManager& Role() { return GameDataManager::Instance(); }
    static CharacterList Side(E_CharacterType side) {
        return Where(CharacterManager::Instance().GetAllCharacters(),
                     [=](const CharacterPtr& fighter) { return fighter->CharacterType == side; });
    }
    static std::string Wave() {
        return fmt::format(R"(/battle/monster{{"chapter":{},"level":{}}})", Role().CurChapter, Role().CurLevel);
    }

    // Everybody is then stunned, so that nothing but the test decides the fight.
    void AwaitFight(Type type) {
        // The type alone is not enough: a fighting enemy shows that the fight has really begun, so
        // that Fell finds somebody to fell.
        const auto isOn = [&] {
            return Battle().CurChallengeType == type && std::ranges::any_of(Side(Enemy), &Character::IsBattle);
        };
        // On a timeout ASSERT_TRUE leaves just this function; the calling test goes on with its
        // next line.
        ASSERT_TRUE(Game.RunUntil(isOn, 10));
        for (const CharacterPtr& fighter : CharacterManager::Instance().GetAllCharacters()) fighter->Stun();
    }

    static void Fell(E_CharacterType side) {
        for (const CharacterPtr& fighter : Side(side)) fighter->Death();
        if (Battle().Player()) Battle().Player()->Unstun();  // To see that nobody is left.
    }

    // The requests from the end of a fight until the next wave is fighting.
    Requests After(const Action& end) {
        Sent.clear();
        end();
        AwaitFight(Type::Normal);
        return Sent;
    }
    Requests AfterWinning() {
        return After([] { Fell(Enemy); });
    }
    Requests AfterLosing() {
        return After([] { Fell(Own); });
    }

    void EarnTheBoss() {
        for (int wave = 0; wave < 20 && !Battle().IsCanChallengeBoss(); ++wave) AfterWinning();
    }

    Requests Sent;
};

TEST_F(DirectorTest, AWonWaveBringsTheNextAndALostOneIsFoughtAgain) {
    EXPECT_EQ(AfterWinning(), Requests{Wave()});
    // Holding the pointers keeps the old fighters alive, so that they can still be asked whether
    // they were disposed of.
    const CharacterList lost = Side(Enemy);
    EXPECT_EQ(lost[0]->Position(), GlobalConstData::MonsterPos[0]);
    EXPECT_EQ(After([&] {
                  Fell(Own);
                  // A lost normal wave is followed by another normal one, so AwaitFight's
                  // condition could still hold for the old enemies. The short run lets the loss
                  // take effect first.
                  Game.Run(0.1);
              }),
              Requests{});
    EXPECT_EQ(Side(Enemy).size(), lost.size());
    EXPECT_TRUE(lost[0]->IsDisposed());

    GameManager::Instance().Seize = true;
    EXPECT_THAT(AfterWinning(),
                testing::ElementsAre(testing::StartsWith(R"(/battle/girl_get{"capture_id":[)"), Wave()));
}

TEST_F(DirectorTest, TheChapterBoss) {
    Battle().ChallengeChapterBoss(false);
    ASSERT_EQ(Battle().CurChallengeType, Type::Normal) << "too few waves are won";
    EarnTheBoss();
    SaveData::Instance().IsAutoChallenge = true;
    Fell(Enemy);
    AwaitFight(Type::ChapterBoss);
    // A lost boss fight sends nothing of its own and switches the automatic challenge off, which
    // the clear request further down then reports as false.
    EXPECT_EQ(AfterLosing(), Requests{Wave()});
    EXPECT_FALSE(SaveData::Instance().IsAutoChallenge);

    // Taken before the win, which moves the level on: the clear request names the level just
    // beaten, Wave() the one after it. The requests are stored before the comparison, because C++
    // does not fix the order in which a call's arguments are evaluated.
    const int chapter = Role().CurChapter, level = Role().CurLevel;
    Battle().ChallengeChapterBoss(true);
    AwaitFight(Type::ChapterBoss);
    const Requests requests = AfterWinning();
    EXPECT_EQ(
        requests,
        (Requests{fmt::format(R"(/battle/clear{{"auto_challenge":false,"chapter":{},"level":{}}})", chapter, level),
                  Wave()}));
    EXPECT_EQ(Role().CurLevel, level + 1);
    EXPECT_FALSE(Battle().IsCanChallengeBoss());
}

TEST_F(DirectorTest, TheDailyBoss) {
    const auto start = [&] {
        Battle().ChallengeDayBoss(*BossBattleCfg::GetDataById(1));
        AwaitFight(Type::DayBoss);
    };
    start();
    EXPECT_EQ(AfterWinning(), (Requests{R"(/battle/boss{"id":1})", Wave()}));
    start();
    EXPECT_EQ(AfterLosing(), Requests{Wave()});
    start();
    EXPECT_EQ(After([] {
                  // The second stop finds the fight already ended and must not ask for another
                  // wave.
                  for (int tap = 0; tap < 2; ++tap) Battle().StopDayBossBattle();
              }),
              Requests{Wave()});
}

TEST_F(DirectorTest, TheArenaReportsEachFightOnce) {
    std::string opponentId;
    const auto start = [&] {
        // Read again at each start, because reported() looks up the opponent of the latest fight
        // through its reference to this variable.
        opponentId = Role().GirlChallengeDataList.at(0)->RoleId;
        Battle().ChallengeOtherPlayer(Role().GirlChallengeDataList.at(0));
        AwaitFight(Type::OtherPlayerGirls);
    };
    const auto reported = [&](int win) {
        return Requests{fmt::format(R"(/battle/girl_challenge{{"win":{},"opponent_role_id":"{}"}})", win, opponentId),
                        Wave()};
    };
    Role().TeamAtk[1] = "";
    start();
    EXPECT_THAT(Map(Side(Own), &Character::Position),
                testing::ElementsAre(GlobalConstData::BodyPos[0], GlobalConstData::BodyPos[1]));
    // The win has been taken in by the time of the quit, so the stop must neither send a second
    // report nor turn the win into a loss.
    const auto winThenQuit = [&] {
        Fell(Enemy);
        Game.Run(0.1);
        Battle().StopChallengeOtherPlayerBattle();
    };
    EXPECT_EQ(After(winThenQuit), reported(1));
    start();
    EXPECT_EQ(AfterLosing(), reported(0));
    start();
    EXPECT_EQ(After([] { Battle().StopChallengeOtherPlayerBattle(); }), reported(0));
}

// A loss and a quit send no tower request. In the last fight the player dies while the rest of the
// team lives, so the win still counts and /tower/clear goes out.
TEST_F(DirectorTest, TheTowerIsLostOnlyWithTheWholeTeam) {
    const int layer = Role().TowerMaxLayerDict.at(1);
    const auto start = [&] {
        Battle().ChallengeTower(1, layer);
        AwaitFight(Type::Tower);
    };
    start();
    EXPECT_EQ(AfterLosing(), Requests{Wave()});
    start();
    const auto quit = [] {
        Battle().StopChallengeTower();
        // Checked before the game runs on: the stop itself has to take the team out of the fight.
        EXPECT_TRUE(std::ranges::none_of(Side(Own), &Character::IsBattle));
    };
    EXPECT_EQ(After(quit), Requests{Wave()});

    start();
    EXPECT_TRUE(Side(Own).at(1)->GetBuff(TowerInfoCfg::GetDataById(1)->Buff.at(0)));
    Battle().Player()->Death();
    Game.Run(0.1);
    EXPECT_EQ(AfterWinning(), (Requests{fmt::format(R"(/tower/clear{{"tower_id":1,"layer_id":{}}})", layer), Wave()}));
}

TEST_F(DirectorTest, ALateWaveDoesNotEndAChallenge) {
    Play("fault /battle/monster delay 4");
    Sent.clear();
    Fell(Enemy);
    // Sent fills when the request leaves, not when it is answered, so the boss is challenged while
    // the delayed answer is still out.
    ASSERT_TRUE(Game.RunUntil([&] { return !Sent.empty(); }, 5));
    Battle().ChallengeDayBoss(*BossBattleCfg::GetDataById(1));
    AwaitFight(Type::DayBoss);
    Game.Run(3);
    EXPECT_EQ(Battle().CurChallengeType, Type::DayBoss);
}

TEST_F(DirectorTest, UnderTheMaskALevelChangeWaitsAndAChallengeIsDropped) {
    const auto changeTwice = [&] {
        Role().SetChapterAndLevel(1, 1);
        Role().SetChapterAndLevel(1, 2);
        Battle().ChallengeTower(1, 1);
        Game.Run(2);
    };
    // Both level changes are carried out in order. That the tower was dropped shows in After,
    // which needs a normal wave to follow.
    EXPECT_THAT(After(changeTwice), testing::ElementsAre(R"(/battle/monster{"chapter":1,"level":1})",
                                                         R"(/battle/monster{"chapter":1,"level":2})"));

    Battle().ChallengeTower(1, 1);
    // Disposing while a challenge is starting must stop it for good, so two seconds later nobody
    // may stand on the field.
    Battle().Dispose();
    Game.Run(2);
    EXPECT_THAT(CharacterManager::Instance().GetAllCharacters(), testing::IsEmpty());
}

}  // namespace
