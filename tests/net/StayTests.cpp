/*
 * Plays one stay in the game with a purchase, a logout and a new entry, and compares the diamonds
 * at each stage.
 */
#include "data/config/GlobalConstData.h"
#include "data/config/ShopTables.h"
#include "data/items/ItemHandle.h"
#include "framework/TimerManager.h"
#include "net/SDKManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIMaskPanel.h"

namespace {

using Stay = GameTest;

TEST_F(Stay, ATopUpArrivesAtOnceAndIsStillThereAfterLoggingOutAndBackIn) {
    const auto diamonds = [] { return ItemHandle::GetItemCount(GlobalConstData::DiamondItemId); };
    Play("include steps/enter.drive");
    // Taken after entering, so that only the purchase lies between the two counts.
    const int64_t before = diamonds();
    SDKManager::Instance().Pay(PaymentCfg::AllData().front()->Id, 1);
    Game.Run(0.1);
    const int64_t after = diamonds();
    EXPECT_GT(after, before);

    // Gives the logout an open curtain to clear, which the script then checks.
    UIManager::Instance().OpenPanel<UIMaskPanel>(true, E_PanelLayer::Top);
    SDKManager::Instance().Logout();
    Play("see UILoginPanel\n gone UIMaskPanel");
    // A timer left running would go on acting for a role that has logged out.
    EXPECT_EQ(TimerManager::Instance().Count(), 0u);
    Play("tap UILoginPanel/Button_EnterGame\n gone UILoginPanel");
    EXPECT_EQ(diamonds(), after);
}

}  // namespace
