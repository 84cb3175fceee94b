/*
 * Tests the level screen in a veteran's game: its battle mask, the exit dialog, an event shortcut
 * and the experience in the header. The fixture plays a script that leads to that screen. The
 * tests then set values in the managers or play further steps, let game time run, and look at the
 * widgets.
 */
#include "battle/director/BattleManager.h"
#include "data/config/ChallengeTables.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "framework/Util.h"
#include "screens/hero/level/UILevelPanel.h"
#include "support/GameTest.h"

namespace {

class LevelScreenTest : public GameTest {
protected:
    LevelScreenTest() : GameTest({.Veteran = true}) { Play("include steps/veteran.drive"); }
};

TEST_F(LevelScreenTest, TheMaskTakesOneChangeAtATime) {
    UILevelPanel& screen = *UIManager::Instance().GetPanel<UILevelPanel>();
    std::string changes;
    EXPECT_TRUE(screen.BattleMask([&] { changes += "first"; }));
    Game.Run(0.3);
    EXPECT_EQ(changes, "");
    // A refused change is dropped, not queued. The accepted one runs somewhere between 0.3 and 0.7
    // s, once the screen is dark, and the mask is free again by 1.1 s.
    EXPECT_FALSE(screen.BattleMask([&] { changes += ", while darkening"; }));
    Game.Run(0.4);
    EXPECT_EQ(changes, "first");
    EXPECT_FALSE(screen.BattleMask([&] { changes += ", while lifting"; }));
    Game.Run(0.4);
    EXPECT_TRUE(screen.BattleMask([&] { changes += ", second"; }));
    Game.Run(1.1);
    EXPECT_EQ(changes, "first, second");
}

TEST_F(LevelScreenTest, AnExitConfirmedAfterTheFightDoesNothing) {
    BattleManager::Instance().ChallengeDayBoss(*BossBattleCfg::AllData().front());
    Play(R"(gone UILevelPanel/Button_Boss
            tap UILevelPanel/Button_Run
            see UIEnterPanel 退出后不会消耗挑战次数或道具
            see UIGetRewardPanel
            see UILevelPanel/Button_Boss
            gone UILevelPanel/Image_BattleMask
            tap UIEnterPanel/Button_Enter
            wait 0.3)");
    // After only 0.3 s a mask set off by the late confirmation would still be darkening, and so be
    // found here.
    EXPECT_FALSE(FindWidget("UILevelPanel/Image_BattleMask"));
}

TEST_F(LevelScreenTest, AnEndedEventsShortcutHidesInsteadOfOpening) {
    QuestManager::Instance().SignInEndTime = Util::GetTimestamp() + 1;
    Play(R"(wait 1.1
            tap UILevelPanel/Button_7DaySign
            wait 0.1)");
    EXPECT_FALSE(FindWidget("UILevelPanel/Button_7DaySign"));
    EXPECT_FALSE(FindWidget("UISignInPanel"));
}

TEST_F(LevelScreenTest, TheHeaderShortensExperienceFromSixDigits) {
    // 129999 gives 12万, so the header cuts off and does not round; 99999 is the last value written
    // in full.
    for (const auto& [exp, text] : {std::pair(99'999, "99999/"), std::pair(100'000, "10万/"), std::pair(129'999, "12万/")}) {
        GameDataManager::Instance().PlayerExp = exp;
        ActionManager::Instance().Invoke(EventKey::RefreshPlayerLv);
        EXPECT_THAT(TextOf(*FindWidget("UIMainPanel/Text_ExpProgress")), testing::StartsWith(text));
    }
}

}  // namespace
