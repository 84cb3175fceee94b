/*
 * Tests the counters, item cells, detail panel and reward popups on a real UI tree, worked by
 * simulated taps. The fixture registers the types, loads the tables, builds a canvas with three
 * layers for UIManager and then hands it the panel templates. Tests fill the bag through Own or
 * feed reply text to the managers, run frames, and read the result by node name with Reads and
 * Shows. The managers are singletons, so the views and the test see the same bag and player.
 */
#include "app/registry/Registry.h"
#include "data/config/CfgManager.h"
#include "data/config/HeroTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "drive/Widgets.h"
#include "engine/core/Json.h"
#include "engine/net/Http.h"
#include "engine/widgets/Label.h"
#include "framework/SaveData.h"
#include "net/GameClientManager.h"
#include "support/PointerTest.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/items/CoinCounters.h"
#include "ui/items/ItemCells.h"
#include "ui/items/RewardItem.h"
#include "ui/popups/UIGetRewardPanel.h"
#include "ui/popups/UIItemPanel.h"

namespace {

class ItemViews : public PointerTest {
protected:
    static constexpr int Gold = 1, Exp = 3, Crate = 52, Sword = 102013;

    ItemViews() {
        RegisterEverything();
        CfgManager::Instance().Init();
        Build(R"(<Canvas name="UIManager">
                   <Node name="Bottom" stretch="0"/><Node name="Middle" stretch="0"/><Node name="Top" stretch="0"/>
                 </Canvas>)");
        UIManager::Instance().Init();
        UIManager::Instance().PushUIRes(Templates::LoadAll("UI"));
    }

    // The text in `more` is put straight after the uid, so it has to begin with a comma, as in
    // ,"suit":2. A second call with the same uid adds to the stack, which is why the item is
    // looked up again by uid instead of returning the one just created.
    static BagItemPtr Own(int id, int count, const std::string& uid, std::string_view more = "") {
        const std::string object =
            fmt::format(R"({{"item_id":{},"item_count":{},"uid":"{}"{}}})", id, count, uid, more);
        ItemHandle::AddNewBagItem(ItemHandle::CreateNewBagItem(Json::Parse(object)));
        return BagManager::Instance().GetBagItemByUniqueId(uid);
    }

    // Other panels are closed first, so that labels found by name belong to the panel for this
    // item. The half second, 25 frames, gives it time to open.
    void Inspect(const BagItemPtr& item) {
        UIManager::Instance().CloseAllPanel();
        UIItemPanel::ShowItem(item);
        RunFor(0.5);
    }

    // The label has to exist, since the node found is dereferenced unchecked; ask Shows first
    // where it may be missing.
    static std::string Reads(std::string_view label) { return Get<Label>(label).Text; }
    // False for a node that does not exist as well as for one hidden by itself or by a parent.
    static bool Shows(std::string_view name) { return Scene::Find(name) && At(name).IsActiveInHierarchy(); }
};

TEST_F(ItemViews, CountersFollowTheBag) {
    Build(R"(<Node><Coin itemId="1"/><Coins/></Node>)", &At("Bottom"));
    EXPECT_EQ(Reads("CoinCount"), "0");
    Own(Gold, 2'000'000'000, "gold");
    // Each amount fits a 32-bit int, but their sum of 4,000,000,000 is beyond its limit of
    // 2,147,483,647, so the total has to be kept and shown in a wider type.
    Own(Gold, 2'000'000'000, "gold");
    EXPECT_EQ(Reads("CoinCount"), "4000000000");
    EXPECT_EQ(Reads("GoldCount"), "4000000000");

    Own(Crate, 3, "crate");
    Get<TopCoin>("TopCoin").SetExtendCoin(Crate);
    EXPECT_EQ(Reads("ExtraCount"), "3");
    // An id of 0 takes the extra counter away again.
    Get<TopCoin>("TopCoin").SetExtendCoin(0);
    EXPECT_FALSE(Shows("ExtraCoin"));
}

TEST_F(ItemViews, AnExperienceBoxCountsAtThePlayersLevelAndKeepsItsSuffix) {
    const auto cell = Build("<RewardCell/>", &At("Bottom"))->GetComponent<RewardItem>();
    const BagItemPtr box = ItemHandle::CreateTmpBagItem(Gold, 3);
    // The type is set by hand, so that a plain item is counted as an experience box.
    box->ItemType = ItemType::ExpBox;
    GameDataManager::Instance().PlayerLv = 1;
    cell->Init(box);
    cell->SetExtendStr("/分钟");
    GameDataManager::Instance().PlayerLv = 3;
    // The level was set directly, so the event has to tell the cell to count again. If ExpShare at
    // level 3 were 50, three boxes would read 150, with the suffix set earlier still behind it.
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerLv);
    EXPECT_EQ(Reads("RewardCount"), fmt::format("{}/分钟", 3 * LvCfg::GetDataById(3)->ExpShare));

    Tap("RewardItem");
    EXPECT_FALSE(Shows("UIItemPanel"));
}

TEST_F(ItemViews, APickerCellCallsItsLatestCallbackAndOpensDetailsWhenHeld) {
    const BagItemPtr crate = Own(Crate, 1, "crate");
    const auto cell = UIManager::Instance().CreateItem<UIBagShowItem>(crate, &At("Bottom"));
    // The second callback replaces the first, so a tap notes "new" alone.
    for (const char* word : {"old", "new"}) cell->SetClickCallback([say = Say(word)](UIBagShowItem&) { say(); });
    Tap("UIBagShowItem");
    cell->SetData(crate, 0);
    Press(On("UIBagShowItem"));
    // Held this long, the press opens the details, and letting go does not count as a click: "new"
    // is heard once, from the earlier tap.
    RunFor(1.2);
    Release();
    EXPECT_THAT(Heard(), testing::ElementsAre("new"));
    EXPECT_TRUE(Shows("UIItemPanel"));
}

TEST_F(ItemViews, RewardsComeOneListAfterAnother) {
    for (const char* title : {"甲", "乙"}) {
        GameClientManager::Instance().GetItemList(R"([{"item_id":1,"item_count":5,"uid":"gold"}])", true, true, title);
    }
    Tap("RewardItem0");
    // Both lists are in the bag already, 5 and 5, although only the first is on show.
    EXPECT_EQ(Reads("Text_TotalCount"), "10");
    UIManager::Instance().ClosePanel<UIItemPanel>(false);

    const Vec2 besideTheCell = On("Scroll_Reward", {0.1f, 0.5f});
    // Dragging the list must not dismiss the popup, while a tap at the same place goes on to the
    // next list.
    Drag(besideTheCell, {0, 60});
    EXPECT_EQ(Reads("Text_Title"), "甲");
    Tap(besideTheCell);
    EXPECT_EQ(TextOf(*FindWidget("UIGetRewardPanel/Text_Title")), "乙");
    Tap(On("Button_Bg", Vec2(0.1f)));
    EXPECT_FALSE(Shows("UIGetRewardPanel"));
}

TEST_F(ItemViews, LevelsGainedUnderARewardComeAfterItInOnePopup) {
    // Adds just the experience that the current level's row asks for. The level is read at each
    // call, so a second call uses the next level's amount.
    const auto gainLevel = [] {
        Own(Exp, static_cast<int>(LvCfg::GetDataById(GameDataManager::Instance().PlayerLv)->Exp), "exp");
    };
    GameDataManager::Instance().RefreshPlayerLv();
    GameClientManager::Instance().GetItemList(R"([{"item_id":1,"item_count":5,"uid":"gold"}])", true, true, "甲");
    gainLevel();
    gainLevel();
    // The level popup is held back while the reward is open, and the two gains are then shown as a
    // single step from 1 to 3.
    EXPECT_FALSE(Shows("UILvUpPanel"));

    Tap(On("Button_Bg", Vec2(0.1f)));
    EXPECT_EQ(Reads("Text_PreLv") + "→" + Reads("Text_CurLv"), "1→3");
    // The level last shown is saved, so the next popup counts from 3 and not from 1.
    EXPECT_EQ(SaveData::Instance().PreLv, 3);

    gainLevel();
    Tap(On("Button_Bg", Vec2(0.1f)));
    UIHandle::ShowItemList();
    EXPECT_EQ(Reads("Text_PreLv") + "→" + Reads("Text_CurLv"), "3→4");
}

TEST_F(ItemViews, OnlyANewAvatarIsToasted) {
    GameDataManager& player = GameDataManager::Instance();
    player.ChangeAvatar(player.AvatarId);
    EXPECT_FALSE(Shows("UISystemSmallTipPanel"));
    player.ChangeAvatar(2);
    // No frame has run since the change; this one update is enough to bring up the toast.
    UIManager::Instance().Update(20);
    EXPECT_THAT(TextOf(At("UISystemSmallTipPanel")), testing::HasSubstr("更换形象成功"));
}

TEST_F(ItemViews, ASkillRewardShowsTheOldLevel) {
    GameDataManager& player = GameDataManager::Instance();
    // The first list is loaded without a popup and serves as the old state. Skill 1001 then goes
    // from 2 to 3, and 1002, which was not in it, counts as coming from 0.
    player.InitSkillList(Json::Parse(R"([{"id":1001,"lv":2}])"), false);
    player.InitSkillList(Json::Parse(R"([{"id":1001,"lv":3},{"id":1002,"lv":1}])"), true);
    EXPECT_THAT(TextOf(At("Scroll_Reward")), testing::ContainsRegex("2→3\n0→1"));
}

TEST_F(ItemViews, APreviewHasNoRollsButCountsWhatThePlayerOwns) {
    Own(Sword, 1, "plain");
    Inspect(Own(Sword, 1, "rolled", R"(,"suit":2,"entry_list":[11,13])"));
    EXPECT_EQ(Reads("Text_Suit"), "寒霜");
    // A real item shows the count of its own stack, here 1 although two swords are owned. The
    // preview below belongs to no stack and shows the total over both uids, 2.
    EXPECT_EQ(Reads("Text_TotalCount"), "1");
    EXPECT_TRUE(Shows("EntryItem1") && Shows("AttrItem1"));

    Inspect(ItemHandle::CreateTmpBagItem(Sword, 1));
    EXPECT_EQ(Reads("Text_Suit"), "无");
    EXPECT_EQ(Reads("Text_TotalCount"), "2");
    EXPECT_FALSE(Shows("EntryItem0"));

    Own(Crate, 5, "crate");
    Inspect(ItemHandle::CreateTmpBagItem(Crate, 1));
    // A preview of a box lists its contents, at least two here, and has neither the limit nor the
    // attribute section.
    EXPECT_TRUE(Shows("RewardItem1") && !Shows("Root_Limit") && !Shows("Root_Attr"));
}

TEST_F(ItemViews, OpensAsManyBoxesAsWereChosen) {
    std::string sent;
    // Keeps the body that was sent and answers on the spot with a success that takes 4 crates and
    // gives 160 wood.
    Http::Instance().Intercept = [&](const HttpRequest& request, Http::Completion& completion) {
        sent = request.Body;
        Http::Instance().Deliver(completion, {true, R"({"code":1,"data":{"item_list":[
            {"item_id":52,"item_count":-4,"uid":"crate"},{"item_id":11,"item_count":160,"uid":"wood"}]}})"});
        return true;
    };
    Inspect(Own(Crate, 5, "crate"));
    // The count stays between 1 and the 5 owned: Button_Add at 5 changes nothing. The last step
    // leaves 4, which is the count that the request has to carry.
    const std::pair<const char*, const char*> steps[] = {{"Button_Reduce", "1"}, {"Button_Add", "2"},
                                                         {"Button_Min", "1"},    {"Button_Max", "5"},
                                                         {"Button_Add", "5"},    {"Button_Reduce", "4"}};
    for (const auto& [button, count] : steps) {
        Tap(button);
        EXPECT_EQ(Reads("Text_SelectCount"), count) << button;
    }
    Tap("Button_Open");
    Step();
    EXPECT_THAT(sent, testing::HasSubstr(R"("uid":"crate","count":4)"));
    EXPECT_TRUE(!Shows("UIItemPanel") && Shows("UIGetRewardPanel"));
}

}  // namespace
