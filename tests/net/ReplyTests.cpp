/*
 * Checks what the client does with replies: which items, marks, counters and screens change, and
 * that a refusal changes none of the claim marks. A test calls the game, lets the fake server
 * accept or refuse, and reads the result from the shared role, quest and item data. That data
 * lasts through a test, so later steps build on the earlier ones.
 */
#include <gmock/gmock.h>

#include "data/config/ChallengeTables.h"
#include "data/config/GlobalConst.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/widgets/Button.h"
#include "framework/GameManager.h"
#include "net/LinkTest.h"
#include "ui/UIHandle.h"

namespace {

using testing::ElementsAre;

class Replies : public LinkTest {
protected:
    // The uid follows from the id, so lists for one id always name the same item: Items(1, 50)
    // gives item 1, count 50, uid "u1". Doubled braces are how fmt writes a single one.
    static std::string Items(int id, int count) {
        return fmt::format(R"([{{"item_id":{0},"item_count":{1},"uid":"u{0}"}}])", id, count);
    }

    GameDataManager& Role = GameDataManager::Instance();
    QuestManager& Quests = QuestManager::Instance();
};

TEST_F(Replies, OnlyGainsAreShownAndAQueuedListIsAddedOnce) {
    constexpr int Gold = 1, Diamond = 2, DailyPoint = 21;
    Game.GetItemList(Items(Gold, 50), true, false, "");
    // None of these may open the reward screen: a loss, daily points, an id without an item, and
    // an empty text.
    for (const std::string& list : {Items(Gold, -20), Items(DailyPoint, 5), Items(987654, 1), std::string()}) {
        Game.GetItemList(list, true, true, "nothing");
    }
    EXPECT_FALSE(IsOpen("UIGetRewardPanel"));

    Game.GetItemList(Items(Gold, 1), true, true, "first");
    Game.GetItemList(Items(Diamond, 7), true, true, "second");
    EXPECT_TRUE(Shows("first"));
    // The second list is already counted while it waits to be shown. Counting it again when it is
    // shown would make 14.
    EXPECT_EQ(ItemHandle::GetItemCount(Diamond), 7);
    UIManager::Instance().ClosePanel(UIManager::Instance().GetPanel("UIGetRewardPanel"), false);
    UIHandle::ShowItemList();
    EXPECT_TRUE(Shows("second"));
    EXPECT_EQ(ItemHandle::GetItemCount(Diamond), 7);
    // 50 at the start, less 20, plus 1; the loss counted although it was not shown.
    EXPECT_EQ(ItemHandle::GetItemCount(Gold), 31);
}

TEST_F(Replies, AClaimIsMarkedOnlyOnSuccess) {
    Game.RequestDayQuestList();
    // The unknown task 987654 is dropped, which leaves one entry.
    Server.Accept(R"({"task_list":[{"task_id":987654},{"task_id":1,"status":999,"is_get":0}],"milestone":[]})");
    ASSERT_EQ(Quests.DayQuestList.size(), 1u);
    // Refusal goes first, because a mark set by a success would hide a wrong one.
    for (const bool isGranted : {false, true}) {
        Game.GetDayQuestReward(1);
        Game.GetDayQuestProgressReward(2);
        Game.Get7DayQuestProgressReward(3);
        while (Server.Waiting() > 0) isGranted ? Server.Accept() : Server.Refuse();
        EXPECT_EQ(Quests.DayQuestList[0]->IsGetedReward, isGranted);
        EXPECT_EQ(Quests.IsDayProgressRewardIsGetted(2), isGranted);
        EXPECT_EQ(Quests.IsNewPlayerProgressRewardIsGetted(3), isGranted);
    }
}

TEST_F(Replies, TheTowerTeamIsSavedWheneverItDiffersFromTheServers) {
    // The order matters, as each row is compared with the team last accepted. Emptying the place
    // is a change too, so the last row is sent.
    for (const auto& [first, isSent] : {std::pair{"", false}, {"girl", true}, {"girl", false}, {"", true}}) {
        Role.TowerTeamAtk[0] = first;
        Game.SaveTowerTeam();
        EXPECT_EQ(Server.AcceptAll().size(), isSent ? 1u : 0u) << first;
    }
}

TEST_F(Replies, AWonFloorLeadsToTheNextOnesEditorIfThereIsOne) {
    for (const char* screen : {"UITowerPanel", "UITowerLayerPanel", "UITowerTeamEditorPanel"}) UseBlankScreen(screen);
    const int top = static_cast<int>(TowerCfg::GetGroupDataListByGroupId("Group_TowerID", 1).size());
    for (const int floor : {top - 1, top}) {
        // Without this, screens left from the first floor would satisfy the checks for the second.
        UIManager::Instance().CloseAllPanel();
        Game.TowerBattleWin(1, floor);
        Server.Accept();
        // The count goes one past the floor just won, even past the top one.
        EXPECT_EQ(Role.TowerMaxLayerDict[1], floor + 1);
        EXPECT_TRUE(IsOpen("UITowerLayerPanel"));
        EXPECT_EQ(IsOpen("UITowerTeamEditorPanel"), floor < top);
    }
    EXPECT_EQ(Role.TowerChallengeCount, 2);
}

TEST_F(Replies, RosterRoomIsAskedForAndChargedOnTheReply) {
    const std::vector<int> offer = GlobalConst::Ints("MonsterGirlCost");
    const int item = offer[0], price = offer[1], places = offer[2];
    // One short of the price, so no offer opens.
    Game.GetItemList(Items(item, price - 1), true, false, "");
    Game.AddGirlCount();
    EXPECT_FALSE(IsOpen("UIEnterPanel"));

    Game.GetItemList(Items(item, 1), true, false, "");
    Game.AddGirlCount();
    UIManager::Instance().GetPanel("UIEnterPanel")->GetUI<Button>("Button_Enter")->OnClick.Invoke();
    // Pressing the button takes nothing yet; the price goes when the reply arrives.
    EXPECT_EQ(ItemHandle::GetItemCount(item), price);
    EXPECT_THAT(Server.AcceptAll(), ElementsAre("/girl/warehouse"));
    EXPECT_EQ(ItemHandle::GetItemCount(item), 0);
    EXPECT_EQ(Role.GirlMaxCount, places);
}

TEST_F(Replies, AFullRosterEndsACaptureWithoutARequest) {
    GameManager::Instance().Seize = true;
    // The test gives the role no roster room, and that counts as full. The capture flag must still
    // be cleared, though no reply will come to do it.
    Game.GetGirl({1});
    EXPECT_FALSE(GameManager::Instance().Seize);
    EXPECT_EQ(Server.Asked(), "");
}

TEST_F(Replies, APurchaseRenewsItsShopWithTheShopScreenClosed) {
    Game.BuyGoods(2, 1, 1);
    Server.Accept();
    EXPECT_EQ(Server.Requests.back().Url, "https://game.test/shop/tab?store_id=2&token=T");
}

}  // namespace
