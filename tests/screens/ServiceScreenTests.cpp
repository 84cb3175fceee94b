/*
 * Tests the bag, shop, chat, quest, reward, agreement and item tip screens through a running game.
 * Tests that need a logged-in player call Enter() first, while the others work over the login
 * screen. Most then put items, table rows or server data straight into the stores, open the screen
 * by script and compare what shows. The chat tests share SeenChatLines(), which measures what is
 * drawn, so that clipping and fading count as they do for a player.
 */
#include <cmath>
#include <map>
#include <ranges>

#include "data/config/ItemTables.h"
#include "data/config/QuestTables.h"
#include "data/config/ShopTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestFactory.h"
#include "data/quests/QuestManager.h"
#include "engine/Engine.h"
#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/scene/Visual.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/ActionManager.h"
#include "framework/CameraHandle.h"
#include "framework/EventKey.h"
#include "framework/SaveData.h"
#include "framework/Util.h"
#include "screens/service/bag/UIBagPanel.h"
#include "screens/service/chat/ChatPanel.h"
#include "screens/service/quests/UI7DayQuestPanel.h"
#include "screens/service/quests/UIProgressRewardPanel.h"
#include "screens/service/tips/UIItemTipsPanel.h"
#include "support/GameTest.h"

namespace {

/// What the stand-in cannot be made to send is put into the store by hand.
class ServiceScreens : public GameTest {
protected:
    ServiceScreens() : GameTest({.Veteran = true}) {}

    // Not part of the constructor, because some tests must start at the login screen.
    void Enter() { Play("include steps/veteran.drive"); }
};

/// A line of the chat box as the player sees it: how many of its rows of glyphs show whole, and how many only in part.
struct SeenLine {
    std::string Text;
    int Whole = 0;
    // Stays 0 unless given, so an expected SeenLine{text, 1} also demands that no row is cut.
    int Cut = 0;

    bool operator==(const SeenLine&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SeenLine& line) {
        return out << line.Text << " (" << line.Whole << " whole, " << line.Cut << " cut)";
    }
};

/// The lines of the chat box that show, oldest first.
std::vector<SeenLine> SeenChatLines() {
    std::vector<PlacedVisual> visuals;
    CollectVisuals(visuals);
    const Handle<Node> lines = FindWidget("UILevelPanel/Root_Lines");
    std::vector<SeenLine> seen;
    for (const PlacedVisual& placed : visuals) {
        const auto* label = dynamic_cast<const Label*>(placed.Content);
        if (!label || label->GetNode().Parent() != lines || placed.Alpha <= 0) continue;
        // Each row's cell, one line high, by its top in the label's own units; the end of the text is on the last row.
        std::map<float, Rect> rows;
        // Runs one position past the last character, so that even an empty text yields a row. The
        // text is decoded first because positions count characters, not bytes.
        for (size_t i = 0; i <= DecodeUtf8(label->PlainText()).size(); ++i) {
            const Rect cell = label->CharacterRect(i);
            // Rounding puts cells whose tops differ by a fraction into one row, and try_emplace
            // keeps the first cell of that row as its measure.
            rows.try_emplace(std::round(cell.Max.y), placed.ToWorld.Bounds(cell));
        }
        SeenLine line{label->PlainText()};
        for (const Rect& row : rows | std::views::values) {
            const Rect inView = row.Intersection(placed.ClipRect);
            // One percent is allowed for rounding: of a row 30 high, 29.8 in view counts as whole
            // and 29 as cut. A row fully outside the clip counts as neither.
            if (!inView.IsEmpty()) ++(inView.Height() >= 0.99f * row.Height() ? line.Whole : line.Cut);
        }
        // A line with no row in view is left out altogether, so the tests can tell a hidden line
        // from a cut one.
        if (line.Whole + line.Cut > 0) seen.push_back(line);
    }
    return seen;
}

TEST_F(ServiceScreens, AFullBagMakesOnlyTheCellsInViewAndKeepsItsPlace) {
    Enter();
    const ItemCfg& piece =
        *FirstWhere(ItemCfg::AllData(), [](auto* row) { return ItemType(row->Type) == ItemType::Equip; });
    BagItemPtr last;
    for (int i = 0; i < 1000; ++i) {
        last = std::make_shared<BagItem>(piece.Id, Format("spare{0}", i), ItemType::Equip);
        last->Count = 1;
        BagManager::Instance().AddBagItem(last);
    }
    Play("tap UILevelPanel/Button_Bag\n tap UIBagPanel/Toggle[装备]");
    ScrollView& view = *FindWidget("UIBagPanel/Scroll_Item")->GetComponent<ScrollView>();
    view.SetNormalizedPosition({0, 0});
    Game.Step();
    // Takes the only piece of this stack, so an item leaves the bag while the list stands scrolled
    // to its end.
    BagManager::Instance().GetBagItemByUniqueId("spare0")->ChangeCount(-1);
    Game.Step();

    // The bag holds about a thousand pieces here, so so few children mean that cells are made for
    // the view and not for the items.
    EXPECT_LE(view.Content().ChildCount(), 50);
    // Counted after the removal, so count - 1 is the index of the last cell, which must show the
    // item added last and be free to press.
    const auto count = BagManager::Instance().GetBagItemListByItemType(ItemType::Equip).size();
    const Handle<Node> cell = FindWidget(Format("UIBagPanel/BagItem{0}", count - 1));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetComponent<ShowBagItem>()->Item(), last);
    EXPECT_EQ(PressObstacle(*cell), std::nullopt);
}

TEST_F(ServiceScreens, TheShopSkipsBadGoodsAndAsksForAnExpiredStock) {
    Enter();
    GoodsCfg::ResetData();
    // Row 1 costs 2000000000 of item 1 and may be bought 3 times, so the maximum comes to
    // 6000000000, more than 32 bits hold. Row 2 has a price without an amount: it is listed but
    // cannot be pressed.
    GoodsCfg::LoadCfgByString(R"([{"Id": 1, "Name": "天价", "ItemId": 11, "Price": "1,2000000000", "LimitNum": 3},
                                  {"Id": 2, "Name": "无价", "ItemId": 11, "Price": "1"}])");
    const auto shop = GameDataManager::Instance().GetShopDataById(1);
    // Id 3 has no row and gets no cell, so GoodsItem2 must be gone. The ids are given as 3, 2, 1,
    // yet the cells come up as 1, 2.
    shop->GoodsItemList = Map(std::vector{3, 2, 1},
                              [](int id) { return std::make_shared<GoodsData>(GoodsData{.TagId = 1, .GoodsId = id}); });
    Play(R"(open UIShopPanel
            see UIShopPanel/GoodsItem1 无价
            gone UIShopPanel/GoodsItem2
            tap UIShopPanel/GoodsItem0
            tap UIGoodsPanel/Button_Max
            see UIGoodsPanel/Text_Price 6000000000
            tap UIGoodsPanel/Button_Buy
            see UISystemSmallTipPanel 金币不足
            tap UIGoodsPanel/Button_Close
            gone UIGoodsPanel)");
    EXPECT_NE(PressObstacle(*FindWidget("UIShopPanel/GoodsItem1")), std::nullopt);

    // The stock ends now and the request for a new one is set to be refused, so the wait leaves
    // time for the shop to ask again.
    shop->EndTime = Util::GetTimestamp();
    Play("fault /shop/tab refuse\n wait 2.5");
    // The old handle still holds the old end time; a later one can only come from a record that
    // has taken its place in the store.
    EXPECT_GT(GameDataManager::Instance().GetShopDataById(1)->EndTime, shop->EndTime);
}

TEST_F(ServiceScreens, EmptyListsShowEmptyScreens) {
    Enter();
    GameDataManager::Instance().ShopDict = {};
    GameDataManager::Instance().InitNotice({});
    QuestManager::Instance().Reset();
    DailyTaskMilestoneCfg::ResetData();
    // The milestones are emptied as well as the quests, so the daily screen has nothing of either
    // kind to list.
    DailyTaskMilestoneCfg::LoadCfgByString("[]");
    for (const char* screen : {"UIShopPanel", "UINoticePanel", "UIDayQuestPanel", "UI7DayQuestPanel"}) {
        Play(Format("open {0}\n see {0}/Go_Empty\n tap {0}/Button_Close", screen));
    }
}

TEST_F(ServiceScreens, AnotherPlayersChatLineStaysOneLine) {
    Enter();
    ChatPanel::Instance().ResponeChat(E_ChatType::Chat, false, "小\n枫", "早\n\n<color=#B67735>小萤：</color>我是小萤");

    const Label& line =
        *FindWidget("UILevelPanel/Root_Lines")->GetComponentInChildren<ChatContentItem>()->GetComponent<Label>();
    // Breaks turn into a single space, even two in a row, and the color tag stays readable text.
    // One speech therefore cannot look like lines from two speakers.
    EXPECT_EQ(line.PlainText(), "小 枫：早 <color=#B67735>小萤：</color>我是小萤");
    EXPECT_LT(line.PreferredSize(0).y, 2 * line.FontSize);
}

TEST_F(ServiceScreens, TheChatKeepsItsLastFiftyLines) {
    Enter();
    for (int i = 0; i < 120; ++i)
        ChatPanel::Instance().ResponeChat(E_ChatType::Chat, i == 119, "<b>", std::to_string(i));

    const auto lines = FindWidget("UILevelPanel/Root_Lines")->GetComponentsInChildren<ChatContentItem>();
    ASSERT_EQ(lines.size(), 50u);
    for (int i = 70; const auto& line : lines)
        EXPECT_EQ(line->GetComponent<Label>()->PlainText(), Format("<b>：{0}", i++));
    EXPECT_THAT(lines.front()->GetComponent<Label>()->Text, testing::StartsWith("<color=#B67735>"));
    EXPECT_THAT(lines.back()->GetComponent<Label>()->Text, testing::StartsWith("<color=#cc6043>"));
}

TEST_F(ServiceScreens, TheCollapsedChatCutsNoRowOfGlyphs) {
    using testing::ElementsAre;
    Enter();
    ChatPanel& chat = ChatPanel::Instance();
    chat.ResponeChat(E_ChatType::Chat, false, "小枫", "早");
    EXPECT_THAT(SeenChatLines(), ElementsAre(SeenLine{"小枫：早", 1}));
    chat.ResponeChat(E_ChatType::Chat, false, "小萤", "早上好");
    EXPECT_THAT(SeenChatLines(), ElementsAre(SeenLine{"小枫：早", 1}, SeenLine{"小萤：早上好", 1}));
    // As long as the field lets one write: four rows, of which the collapsed box has room for two.
    std::string speech;
    for (int i = 0; i < 100; ++i) speech += "好";
    chat.ResponeChat(E_ChatType::Chat, false, "小枫", speech);
    // The long speech fills both rows of the collapsed box by itself, so the two earlier lines
    // disappear rather than share the space.
    const SeenLine cutShort{"小枫：" + speech, 2};
    EXPECT_THAT(SeenChatLines(), ElementsAre(cutShort));

    Play("tap UILevelPanel/Button_Extend");
    // The wildcard stands for a line that was in the box before this test wrote any; it does not
    // show while the box is collapsed.
    EXPECT_THAT(SeenChatLines(), ElementsAre(testing::_, SeenLine{"小枫：早", 1}, SeenLine{"小萤：早上好", 1},
                                             SeenLine{"小枫：" + speech, 5}))
        << "the extended box has room for all";
    Play("tap UILevelPanel/Button_Extend");
    EXPECT_THAT(SeenChatLines(), ElementsAre(cutShort));

    // The new line takes one of the two rows. The long speech does not fit in the other, so it
    // must be hidden whole instead of showing a part.
    chat.ResponeChat(E_ChatType::Chat, false, "小萤", "好");
    // Both directions are looked at twice, on release and after the box has had time to settle, as
    // a row could be cut in either state.
    for (const int distance : {30, -30}) {
        Play(Format("drag UILevelPanel/ChatPanel/ScrollView 0 {0}", distance));
        EXPECT_THAT(SeenChatLines(), ElementsAre(SeenLine{"小萤：好", 1}))
            << "while let go after a drag of " << distance;
        Play("wait 2");
        EXPECT_THAT(SeenChatLines(), ElementsAre(SeenLine{"小萤：好", 1}))
            << "two seconds after a drag of " << distance;
    }
}

TEST_F(ServiceScreens, AChatLineWithoutACanvasGroupIsPassedOver) {
    Enter();
    // Strips the lines that are in the box at this moment; the two sent below come after that.
    for (const auto& line : FindWidget("UILevelPanel/Root_Lines")->Children()) {
        if (const Handle<CanvasGroup> group = line->GetComponent<CanvasGroup>()) group->Destroy();
    }
    ChatPanel& chat = ChatPanel::Instance();
    chat.ResponeChat(E_ChatType::Chat, false, "小枫", "早");
    chat.ResponeChat(E_ChatType::Chat, false, "小萤", "早上好");
    Play("tap UILevelPanel/Button_Extend\n tap UILevelPanel/Button_Extend");
    // Only the newest line is checked, after the box has been extended and collapsed again.
    EXPECT_EQ(SeenChatLines().back(), (SeenLine{"小萤：早上好", 1}));
}

TEST_F(ServiceScreens, TheChatSendsNoBlankLineAndClearsTheFieldForAnyOther) {
    Enter();
    Play("tap UILevelPanel/Button_Extend");
    InputField& field = *FindWidget("UILevelPanel/InputField_Chat")->GetComponent<InputField>();
    const std::string blank = " \u3000\t";
    field.SetText(blank);
    // Without an argument the field's own text is what would be sent, with one it is the argument.
    // A blank text, here a space, a wide space and a tab, must leave the field as it was both
    // ways.
    ChatPanel::Instance().Chat();
    ChatPanel::Instance().Chat(blank);
    EXPECT_EQ(field.Text(), blank);

    // The field is cleared although the text came as an argument, and the line goes out with its
    // spaces kept.
    ChatPanel::Instance().Chat(" 早上好 ");
    EXPECT_EQ(field.Text(), "");
    Play("see UILevelPanel/ChatContentItem 小苔： 早上好 ");
}

TEST_F(ServiceScreens, AQuestWithNowhereToGoStillOffersItsJumpAndClosesTheQuests) {
    Enter();
    DailyTaskCfg::ResetData();
    DailyTaskCfg::LoadCfgByString(R"([{"Id": 1, "Res": "随便走走", "Reward": "1:10", "Skip": 0}])");
    QuestManager::Instance().InitDayQuest({QuestFactory::CreateQuest(1, E_QuestType::KillMonster, 0, {5})}, {});
    Play("open UIDayQuestPanel\n tap UIDayQuestPanel/DayQuestItem0/Button_Jump\n gone UIDayQuestPanel");
}

TEST_F(ServiceScreens, SevenDayTabsPastTheLastDayWithQuestsAreLockedAndKeepTheirDots) {
    Enter();
    const auto& rows = NewPlayerTaskCfg::AllData();
    OrderedMap<int, QuestList> days;
    for (int day = 1; day <= 3; ++day) {
        // Each quest needs 1, so day 2 alone is finished and should get a dot.
        const int done = day == 2 ? 1 : 0;
        days[day] = {QuestFactory::CreateQuest(rows.at(day)->Id, E_QuestType::KillMonster, done, {1})};
    }
    QuestManager::Instance().InitNewPlayerQuestList(days, {}, Util::GetTimestamp() + 3600);
    Play("open UI7DayQuestPanel");
    const auto panel = UIManager::Instance().GetPanel<UI7DayQuestPanel>();
    const std::vector<Handle<Node>> dots = panel->GetUIObjects("RedPoint");
    ASSERT_EQ(dots.size(), 7u);
    // Days 5 and 6 are locked. Their dots are set to opposite states by hand, so a refresh that
    // wrote either value to both would be noticed.
    dots[4]->SetActive(false);
    dots[5]->SetActive(true);
    ActionManager::Instance().Invoke(EventKey::Refresh7DayQuestProgress);

    const auto isShown = [](const Handle<Node>& node) { return node->IsActive(); };
    EXPECT_THAT(Map(dots, isShown), testing::ElementsAre(false, true, false, testing::_, false, true, testing::_));
    EXPECT_THAT(Map(panel->GetUIObjects("DayLock"), isShown),
                testing::ElementsAre(false, false, false, true, true, true, true));
    // Indices start at 0, so this is the tab of day 4, the first without quests.
    EXPECT_NE(PressObstacle(*FindWidget("UI7DayQuestPanel/Toggle_Day[3]")), std::nullopt);
}

TEST_F(ServiceScreens, AMilestonesRewardsStayWithinTheSidesOfTheScreenOnly) {
    Play("see UILoginPanel");
    const Vec2 beyondTopRight = Screen::Size() + Vec2(100, 50);
    UIManager::Instance().OpenPanel<UIProgressRewardPanel>(
        false, E_PanelLayer::Middle,
        {std::vector<std::string>{"1:10", "2:20"}, CameraHandle::ScreenPosToWorldPos(beyondTopRight)});
    const Rect bubble = ScreenRectOf(*FindWidget("UIProgressRewardPanel/Root_Reward"));
    // The point lies 100 to the right of the screen and 50 above it. The bubble is pushed back
    // sideways only; its lower edge stays at the height of the point, out of view.
    EXPECT_NEAR(bubble.Max.x, Screen::Width(), 0.5f);
    EXPECT_NEAR(bubble.Min.y, beyondTopRight.y, 0.5f);
}

TEST_F(ServiceScreens, TheBackKeyRefusesTheAgreement) {
    Play("see UILoginPanel\n open UIAgreePanel\n back");
    EXPECT_TRUE(Engine::IsQuitting());
    EXPECT_FALSE(SaveData::Instance().IsAgree);
}

TEST_F(ServiceScreens, AnItemTipGivesWayToTheEdgesAndRunsItsOperations) {
    Play("see UILoginPanel\n open UIItemTipsPanel");
    UIItemTipsPanel& tip = *UIManager::Instance().GetPanel<UIItemTipsPanel>();
    Node& cell = *Node::Create("Cell", &tip.GetNode());
    cell.SetSize(Vec2(100));
    std::string heard;
    const UIItemTipsPanel::Operations operations{
        {"使用", 7, [&](const std::any& object) { heard += ToText(any_cast<int>(object)); }}};

    constexpr int Gold = 1, Wood = 11;
    // Corners are fractions of a rectangle, with {0, 0} at the bottom left. For wood at {-300,
    // 400} the tip's top left corner meets the cell's top right, so the tip opens to the right and
    // downwards. Near the right edge it opens to the left, near the bottom upwards, and for gold
    // it hangs below the cell.
    const struct {
        int Item;
        Vec2 CellAt, TipCorner, CellCorner;
    } cases[] = {
        {Wood, {-300, 400}, {0, 1}, {1, 1}}, {Wood, {400, 400}, {1, 1}, {0, 1}},  {Wood, {-300, -850}, {0, 0}, {1, 0}},
        {Wood, {400, -850}, {1, 0}, {0, 0}}, {Gold, {-300, 400}, {0, 1}, {0, 0}}, {Gold, {400, 400}, {1, 1}, {1, 0}},
    };
    for (const auto& [item, cellAt, tipCorner, cellCorner] : cases) {
        cell.SetAnchoredPosition(cellAt);
        tip.ShowItemTips(cell, *ItemHandle::CreateTmpBagItem(item, 1), operations, "绑定", [&] { heard += " closed"; });
        const Vec2 corner = ScreenRectOf(*tip.GetUIObject("Panel_Message")).At(tipCorner);
        EXPECT_LT(glm::distance(corner, ScreenRectOf(cell).At(cellCorner)), 1)
            << item << " at " << cellAt.x << ' ' << cellAt.y;
    }

    // Making operation buttons anew has spared the share button, which still keeps the tip open.
    tip.GetUIObject("Button_Share")->SetActive(true);
    // Six showings with one operation must leave one button, not six. Share comes before the
    // operation because the operation closes the tip.
    Play(R"(see UIItemTipsPanel/Panel_Extend 绑定
            gone UIItemTipsPanel/Button_Op[1]
            tap UIItemTipsPanel/Button_Share
            tap UIItemTipsPanel/Button_Op
            gone UIItemTipsPanel)");
    // The operation runs before the close callback, and the five showings that were replaced have
    // not called theirs.
    EXPECT_EQ(heard, "7 closed");
}

}  // namespace
