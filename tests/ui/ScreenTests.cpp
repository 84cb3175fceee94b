#include <cmath>
#include <functional>

#include "data/config/GeneralTables.h"
#include "data/progress/GuideManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/Lists.h"
#include "engine/scene/Visual.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "screens/service/settings/UISettingPanel.h"
#include "support/GameTest.h"
#include "ui/PanelRegistry.h"
#include "ui/TipHandle.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/base/UIPopupBase.h"
#include "ui/overlays/UIGuidePanel.h"
#include "ui/overlays/UIMaskPanel.h"
#include "ui/popups/UIEnterPanel.h"
#include "ui/widgets/Availability.h"

namespace {

std::string hooks;

/// Notes its hooks, and needs an argument.
template <class Base>
class Noting : public Base {
    void Note(const char* hook) { hooks += this->GetNode().Name + "." + hook + " "; }
    void AddUIListeners() override {
        this->OnClick("Button_Go", [this] { Note("go"); });
    }
    void OnOpen(const Args& args) override {
        this->Listen("Ping", &Noting::OnPing);
        args.Require<int>(0);
        Note("open");
    }
    void OnRefresh(const Args&) override { Note("refresh"); }
    void OnClose() override { Note("close"); }
    void OnFocus() override { Note("focus"); }
    void OnLostFocus() override { Note("blur"); }
    void OnPressExit() override { this->CloseSelf(); }
    void OnPing() { Note("ping"); }
};

class Sheet : public Noting<UIPanelBase> {};
class Box : public Noting<UIPopupBase> {};
class Strip : public UIPanelBase {};

class ScreenTest : public GameTest {
protected:
    ScreenTest() {
        Play("see UILoginPanel");
        PanelRegistry::Add<Sheet, Box, Strip>();
        Ui.PushUIRes({_sheet.get(), _box.get(), _strip.get()});
        hooks.clear();
    }

    template <class T>
    Handle<T> Open(bool useAnim = true) {
        return Ui.OpenPanel<T>(useAnim, E_PanelLayer::Middle, {1});
    }

    static std::string TakeHooks() { return std::exchange(hooks, ""); }

    UIManager& Ui = UIManager::Instance();

private:
    std::unique_ptr<Node> _sheet = Templates::Parse(R"(<Page name="Sheet"><GoldButton name="Button_Go"/>
        <CheckBox name="Toggle_Tick" at="0 300"/></Page>)",
                                                    "Sheet");
    std::unique_ptr<Node> _box = Templates::Parse(R"(<Popup name="Box"><GoldButton name="Button_Go"/></Popup>)", "Box");
    /// A button half off the screen, one under a picture, and an overlay with a shade that hides them both.
    std::unique_ptr<Node> _strip = Templates::Parse(R"(<Page name="Strip">
        <GoldButton name="Button_Off" anchor="right" at="0 300"/>
        <GoldButton name="Button_Under" at="0 -300"/><Image name="Image_Cover" color="#FFFFFF80" size="400" at="0 -300"/>
        <Node name="Root_Overlay" stretch="0" active="false"><Dimmer/><Image name="Image_Panel" size="600"/></Node></Page>)",
                                                    "Strip");
};

TEST_F(ScreenTest, HooksAndFocusFollowTheStack) {
    Open<Sheet>();
    Open<Box>();
    Open<Box>();
    EXPECT_EQ(TakeHooks(), "Sheet.open Sheet.refresh Sheet.focus Sheet.blur Box.open Box.refresh Box.focus ");

    // A toast takes no focus, and one press of the back key closes one screen.
    TipHandle::ShowSmallTip("提示");
    Play("see UISystemSmallTipPanel 提示\n back\n gone Box");
    ActionManager::Instance().Invoke("Ping");
    EXPECT_EQ(TakeHooks(), "Box.blur Sheet.focus Box.close Sheet.ping ");

    Ui.ClosePanel<Sheet>(false);
    EXPECT_EQ(TakeHooks(), "Sheet.blur Sheet.close ");
}

TEST_F(ScreenTest, OpeningCancelsAPendingClose) {
    for (const std::string name : {"Sheet", "Box"}) {
        for (const bool useAnim : {true, false}) {
            const auto panel = Ui.OpenPanel(name, false, E_PanelLayer::Middle, {1});
            Ui.ClosePanel(panel);
            Game.Run(0.05);
            Ui.OpenPanel(name, useAnim, E_PanelLayer::Middle, {1});
            Game.Run(1);
            EXPECT_TRUE(panel->GetNode().IsActive()) << name << useAnim;
            EXPECT_EQ(panel->GetNode().GetComponent<CanvasGroup>()->Alpha, 1) << name << useAnim;
        }
    }
    EXPECT_THAT(hooks, testing::Not(testing::HasSubstr("close")));
}

TEST_F(ScreenTest, AScreenWithoutItsArgumentsLeavesNothingHalfOpen) {
    const auto sheet = Open<Sheet>();
    EXPECT_FALSE(Ui.OpenPanel<Box>(true, E_PanelLayer::Middle));
    EXPECT_TRUE(sheet->IsFocus);
    TakeHooks();
    ActionManager::Instance().Invoke("Ping");
    Play("gone Box\n tap Sheet/Button_Go");
    EXPECT_EQ(TakeHooks(), "Sheet.ping Sheet.go ");
    EXPECT_TRUE(Open<Box>());
}

TEST_F(ScreenTest, AJumpSwitchesTogglesAndMarksAButtonOnceUntilItIsPressed) {
    SkipCfg::LoadCfgByString(R"([{"Id":1,"SecondaryTabName":"Sheet","ToggleList":"Toggle_Tick",
                                  "Button":"Button_Go","Effect":"fx_UI_mark"}])");
    Open<Sheet>();
    UIHandle::Jump(1);
    UIHandle::Jump(1);
    Play("see Sheet/Toggle_Tick/On\n see Sheet/Button_Go/fx_UI_mark\n gone Sheet/Button_Go/fx_UI_mark[1]");
    Play("tap Sheet/Button_Go\n gone Sheet/Button_Go/fx_UI_mark");
    EXPECT_THAT(hooks, testing::EndsWith("Sheet.go "));
}

TEST_F(ScreenTest, ADialogIsAnsweredOnceAndMayAskAgain) {
    int purchases = 0;
    TipHandle::ShowEnterTip(
        "提示", "买吗",
        [&] {
            TipHandle::ShowEnterTip(
                "", "真的吗", [&] { ++purchases; }, false);
        },
        true);
    Play("tap UIEnterPanel/Button_Enter\n see UIEnterPanel 真的吗\n gone UIEnterPanel/Button_Cancel\n wait 1");

    const Vec2 confirm = ScreenRectOf(*FindWidget("UIEnterPanel/Button_Enter")).Center();
    Finger(Game).Tap(confirm);
    Finger(Game).Tap(confirm);
    Play("gone UIEnterPanel");
    EXPECT_EQ(purchases, 1);
}

TEST_F(ScreenTest, TheCurtainRunsTheLastActionOnceItIsDark) {
    const auto curtain = Ui.OpenPanel<UIMaskPanel>(true, E_PanelLayer::Top);
    curtain->SetCallback([] { hooks += "first "; });
    curtain->SetCallback([] { hooks += "second "; });
    Game.Run(0.9);
    EXPECT_EQ(hooks, "");
    Game.Run(0.2);
    curtain->SetCallback([] { hooks += "third"; });
    EXPECT_EQ(hooks, "second third");
}

TEST_F(ScreenTest, TheButtonCheckLooksAtTheScreensInFrontForButtonsOffTheScreenOrCovered) {
    Open<Sheet>();
    Play("see Sheet/Button_Go\n buttons");
    const Handle<Strip> strip = Open<Strip>();
    Play("see Strip/Button_Off\n wait 1");
    EXPECT_THAT(
        UnreachableControls(strip->GetNode()),
        testing::ElementsAre(testing::AllOf(testing::HasSubstr("Button_Off"), testing::HasSubstr("off the screen")),
                             testing::AllOf(testing::HasSubstr("Button_Under"), testing::HasSubstr("Image_Cover"))));
    // Behind a shade is out of reach on purpose; off the screen is never right.
    FindWidget("Strip")->Find("Root_Overlay")->SetActive(true);
    EXPECT_THAT(UnreachableControls(strip->GetNode()), testing::ElementsAre(testing::HasSubstr("Button_Off")));
    Ui.ClosePanel<Strip>(false);

    // What a popup covers is its own business.
    Open<Box>();
    Play("see Box/Button_Go\n buttons");
    EXPECT_THAT(Map(ScreensInReach(), [](const auto& screen) { return screen->GetNode().Name; }),
                testing::ElementsAre("Box"));
    EXPECT_THAT([&] { Play("toured"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(" UIBagPanel ")));
}

TEST_F(ScreenTest, ApartWaitsUntilBothWidgetsKeepStillByTheMeasureOfATap) {
    Open<Strip>();
    // A bob of under a pixel goes on for as long as the widget shows.
    Node& bobbing = *FindWidget("Strip/Button_Under");
    Tween::Run(&bobbing, 100, [&bobbing](float share) {
        bobbing.SetAnchoredPosition({0, -300 + 2 * std::sin(share * 2000)});
    }).SetEase(Ease::Linear);
    Play("within 2 apart Strip/Button_Under Strip/Button_Off");
    EXPECT_THAT([&] { Play("within 2 apart Strip/Button_Under Strip/Image_Cover"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lies over")));
    Tween::MoveAnchored(FindWidget("Strip/Button_Off"), {-4000, 300}, 10).SetEase(Ease::Linear);
    EXPECT_THAT([&] { Play("within 2 apart Strip/Button_Under Strip/Button_Off"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("they keep moving")));
}

TEST_F(ScreenTest, TheTutorialWaitsForItsScreenPassesPressesOnAndSkipsWhatCannotBePressed) {
    const int trigger = static_cast<int>(E_GuideTriggerType::FirstEnterGame);
    GuidanceCfg::LoadCfgByString(Format(R"([
        {{"Id":1,"Group_Type":{0},"Prompt":"你好"}},
        {{"Id":2,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Button_Missing","UIType":1}},
        {{"Id":3,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Toggle_Tick","UIType":2}},
        {{"Id":4,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Button_Go","UIType":1}},
        {{"Id":5,"Group_Type":{0},"Prompt":"再见"}}])",
                                        trigger));
    GuideManager::Instance().Init();
    GuideManager::Instance().TriggerGuide(E_GuideTriggerType::FirstEnterGame);
    // A talk takes every tap, so it steps aside at once for the settings that the back key opens, and is back, with
    // its words, when they close.
    Play("see UIGuidePanel 你好\n back\n see UISettingPanel");
    EXPECT_FALSE(Ui.GetPanel<UIGuidePanel>()->IsMaskUp());
    Play("within 2 tap UISettingPanel/Button_Close\n gone UISettingPanel\n see UIGuidePanel/Root_SimpleTalk 你好");
    Play("tap UIGuidePanel/Root_SimpleTalk\n gone UIGuidePanel");

    Open<Sheet>();
    Play("see UIGuidePanel/Toggle_Tick");
    EXPECT_THAT(PressObstacle(*FindWidget("Sheet/Button_Go")), testing::Optional(testing::HasSubstr("out of reach")));
    // The back key opens the settings under the overlay, as it does elsewhere. They cover the step's target, so the
    // step steps aside and they can be closed; then it comes back, with the focus.
    Play("back\n see UISettingPanel");
    EXPECT_EQ(Ui.GetPanel<UISettingPanel>()->CurLayer, E_PanelLayer::Middle);
    Play("within 2 tap UISettingPanel/Button_Close\n gone UISettingPanel\n see UIGuidePanel/Toggle_Tick");
    EXPECT_TRUE(Ui.GetPanel<UIGuidePanel>()->IsFocus);
    // A screen that closes under its step takes the step along until it opens again.
    Ui.ClosePanel<Sheet>(false);
    Play("gone UIGuidePanel");
    Open<Sheet>();
    // A screen that the last press opens is what the talk after it is shown on.
    const Handle<Button> go = FindWidget("Sheet/Button_Go")->GetComponent<Button>();
    go->OnClick.Add(go.Get(), [this] { Open<Box>(); });
    Play("tap UIGuidePanel/Toggle_Tick\n see Sheet/Toggle_Tick/On\n tap UIGuidePanel/Button_Go\n see Box");
    EXPECT_THAT(hooks, testing::EndsWith("Sheet.go Box.open Box.refresh "));
    Play("see UIGuidePanel/Root_SimpleTalk 再见\n tap UIGuidePanel/Root_SimpleTalk\n gone UIGuidePanel");
}

TEST_F(ScreenTest, ATalkShowsOverTheScreensThatTheTutorialsPressesOpenAtOnceOrOnAReply) {
    const int trigger = static_cast<int>(E_GuideTriggerType::FirstEnterGame);
    GuidanceCfg::LoadCfgByString(Format(R"([
        {{"Id":1,"Group_Type":{0},"PanelName":"UILoginPanel","ShowUI":"Button_Login","UIType":1}},
        {{"Id":2,"Group_Type":{0},"Prompt":"起个名字吧"}},
        {{"Id":3,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Button_Go","UIType":1}},
        {{"Id":4,"Group_Type":{0},"Prompt":"这是设置"}}])",
                                        trigger));
    GuideManager::Instance().Init();
    GuideManager::Instance().TriggerGuide(E_GuideTriggerType::FirstEnterGame);
    const auto talkShows = [this](const std::string& words) {
        Play("see UIGuidePanel/Root_SimpleTalk " + words + "\n wait 1\n see UIGuidePanel/Root_SimpleTalk " + words);
        EXPECT_TRUE(Ui.GetPanel<UIGuidePanel>()->IsMaskUp()) << words;
    };
    // The login leads, through the server's replies, to the role's creation, which opens well after the talk is up.
    Play("tap UIGuidePanel/Button_Login\n see UIGuidePanel/Root_SimpleTalk 起个名字吧");
    EXPECT_FALSE(Ui.GetPanel("UICreateRolePanel"));
    Play("see UICreateRolePanel");
    talkShows("起个名字吧");
    Play("tap UIGuidePanel/Root_SimpleTalk\n gone UIGuidePanel\n see UICreateRolePanel");

    // The settings that a press opens, as the level screen's settings button does, are no business of the player's.
    Open<Sheet>();
    const Handle<Button> go = FindWidget("Sheet/Button_Go")->GetComponent<Button>();
    go->OnClick.Add(go.Get(), [this] { Ui.OpenPanel<UISettingPanel>(true, E_PanelLayer::Middle); });
    Play("tap UIGuidePanel/Button_Go\n see UISettingPanel");
    talkShows("这是设置");
    Play("tap UIGuidePanel/Root_SimpleTalk\n gone UIGuidePanel\n see UISettingPanel");
}

/// A moment at which a new role, on its way into the game, presses the back key: always before the tutorial's welcome
/// talk first shows.
struct BackKeyMoment {
    const char* Name;
    const char* LinesBeforeEntering;
    const char* LinesAfterEntering;
};

void PrintTo(const BackKeyMoment& moment, std::ostream* out) { *out << moment.Name; }

class BackKeyAsTheGameComesIn : public ScreenTest, public testing::WithParamInterface<BackKeyMoment> {};

TEST_P(BackKeyAsTheGameComesIn, OpensTheSettingsInFrontAndTheWelcomeTalkMakesWayForThemUntilTheyAreClosed) {
    GuidanceCfg::LoadCfgByString(Format(R"([{{"Id":1,"Group_Type":{0},"Prompt":"你好"}}])",
                                        static_cast<int>(E_GuideTriggerType::FirstEnterGame)));
    GuideManager::Instance().Init();
    Play("tap UILoginPanel/Button_Login\n type UICreateRolePanel/Text_Name 小苔\n tap UICreateRolePanel/Button_Enter");
    // What the entry button does, so that it can also follow the back key, once the role is there.
    ASSERT_TRUE(Game.RunUntil([] { return !SDKManager::Instance().RoleId.empty(); }, 5));
    Play(GetParam().LinesBeforeEntering);
    GameClientManager::Instance().EnterGame();
    Play(GetParam().LinesAfterEntering);
    EXPECT_FALSE(Ui.GetPanel<UIGuidePanel>());
    Play("see UISettingPanel");
    // Not even for a frame over them: the talk would take the press meant for their close button, and lead on.
    ASSERT_TRUE(Game.RunUntil([this] { return Ui.GetPanel<UIGuidePanel>(); }, 5));
    EXPECT_FALSE(Ui.GetPanel<UIGuidePanel>()->IsMaskUp());
    // Once the curtain has lifted, the game's screens are under them.
    Play("within 2 tap UISettingPanel/Button_Close\n within 1 gone UISettingPanel");
    Play("see UIGuidePanel/Root_SimpleTalk 你好\n tap UIGuidePanel/Root_SimpleTalk\n gone UIGuidePanel");
}

INSTANTIATE_TEST_SUITE_P(Moments, BackKeyAsTheGameComesIn,
                         testing::Values(BackKeyMoment{"OnTheLoginScreen", "back\n see UISettingPanel", ""},
                                         BackKeyMoment{"AsTheCurtainComesDown", "", "see UIMaskPanel\n back"},
                                         BackKeyMoment{"AsTheCurtainLifts", "", "gone UILoginPanel\n back"}),
                         [](const testing::TestParamInfo<BackKeyMoment>& moment) { return moment.param.Name; });

TEST_F(ScreenTest, TheTutorialCopyFollowsItsTarget) {
    const int trigger = static_cast<int>(E_GuideTriggerType::FirstEnterGame);
    GuidanceCfg::LoadCfgByString(Format(R"([
        {{"Id":1,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Toggle_Tick","UIType":2}},
        {{"Id":2,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Row/Button_Row","UIType":1,"MaskHide":1,
          "Prompt":"按这里","Icon":"Sprites/Head/GirlFlower","PromptPosition":"0,-500","FxOffset":"40,-60"}},
        {{"Id":3,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Button_Go","UIType":1}}])",
                                        trigger));
    const Handle<Sheet> sheet = Open<Sheet>(false);
    FindWidget("Sheet/Toggle_Tick")->GetComponent<Toggle>()->SetIsOn(true);
    // A row that a list makes after the screen has been built, so found by its path only.
    Node& row = *Node::Create("Row", &sheet->GetNode());
    FindWidget("Sheet/Button_Go")->Clone(&row)->Name = "Button_Row";
    Node& target = *row.Find("Button_Row");
    target.SetAnchoredPosition({100, 200});

    // The toggle that is on already is passed over.
    GuideManager::Instance().Init();
    GuideManager::Instance().TriggerGuide(E_GuideTriggerType::FirstEnterGame);
    Play("see UIGuidePanel/Button_Row\n see UIGuidePanel/Root_Click 按这里");
    const Handle<Node> copy = FindWidget("UIGuidePanel/Button_Row");
    const auto near = [](Vec2 one, Vec2 other) { return std::abs(one.x - other.x) + std::abs(one.y - other.y) < 1e-4f; };
    EXPECT_TRUE(near(copy->WorldPosition(), target.WorldPosition()));
    EXPECT_TRUE(near(FindWidget("UIGuidePanel/fx_UI_hand")->WorldPosition(),
                     copy->WorldTransform() * (copy->LocalRect().Center() + Vec2(40, -60))));
    EXPECT_EQ(FindWidget("UIGuidePanel/Root_Talk")->AnchoredPosition(), Vec2(0, -500));
    EXPECT_EQ(FindWidget("UIGuidePanel/Button_BG")->GetComponent<Image>()->Tint, Color::Clear());
    EXPECT_THAT(PressObstacle(*FindWidget("Sheet/Button_Go")), testing::Optional(testing::HasSubstr("out of reach")));

    // The copy hides with its target and stays over it when it moves.
    target.SetActive(false);
    Play("gone UIGuidePanel/Button_Row");
    target.SetAnchoredPosition({-100, 0});
    target.SetActive(true);
    Play("see UIGuidePanel/Button_Row");
    EXPECT_TRUE(near(copy->WorldPosition(), target.WorldPosition()));

    // Greyed out, or back, the copy looks as its target does.
    const auto looksLikeItsTarget = [&] {
        return FindWidget("UIGuidePanel/Button_Row")->GetComponent<Image>()->CustomMaterial ==
               target.GetComponent<Image>()->CustomMaterial;
    };
    for (const bool available : {false, true}) {
        SetAvailable(target.GetComponent<Button>(), available);
        Game.Run(0.1);
        EXPECT_TRUE(looksLikeItsTarget()) << available;
    }
    Play("tap UIGuidePanel/Button_Row\n tap UIGuidePanel/Button_Go\n gone UIGuidePanel");
    EXPECT_THAT(hooks, testing::EndsWith("Sheet.go "));
}

TEST_F(ScreenTest, TheTutorialStepsAsideWhileItsTargetCannotBePressedAndComesBackWithIt) {
    const int trigger = static_cast<int>(E_GuideTriggerType::FirstEnterGame);
    GuidanceCfg::LoadCfgByString(Format(R"([
        {{"Id":1,"Group_Type":{0},"PanelName":"Sheet","ShowUI":"Button_Go","UIType":1,"Prompt":"按这里",
          "Icon":"Sprites/Head/GirlFlower"}}])",
                                        trigger));
    const Handle<Sheet> sheet = Open<Sheet>(false);
    Node& target = *FindWidget("Sheet/Button_Go");
    Button& button = *target.GetComponent<Button>();
    GuideManager::Instance().Init();
    GuideManager::Instance().TriggerGuide(E_GuideTriggerType::FirstEnterGame);
    Play("see UIGuidePanel/Button_Go");
    const Handle<UIGuidePanel> guide = Ui.GetPanel<UIGuidePanel>();

    const struct {
        const char* way;
        std::function<void()> spoil, mend;
        const char* pressable;  ///< Something that the player can press meanwhile.
    } cases[] = {
        {"out of use", [&] { button.Interactable = false; }, [&] { button.Interactable = true; }, "Sheet/Toggle_Tick"},
        {"off the screen", [&] { target.SetAnchoredPosition({-1000, 0}); }, [&] { target.SetAnchoredPosition({}); },
         "Sheet/Toggle_Tick"},
        {"covered by a popup", [&] { Open<Box>(); }, [&] { Ui.ClosePanel<Box>(false); }, "Box/Button_Go"},
    };
    for (const auto& [way, spoil, mend, pressable] : cases) {
        // For a moment it is waited out under the mask, as while a page turns.
        spoil();
        Game.Run(0.5);
        EXPECT_TRUE(guide->IsMaskUp()) << way;
        EXPECT_TRUE(PressObstacle(*FindWidget(pressable))) << way;
        // For longer, the overlay gets out of the way until the target can be pressed again.
        Game.Run(1);
        EXPECT_FALSE(guide->IsMaskUp()) << way;
        Play(std::string("gone UIGuidePanel/Root_Click\n gone UIGuidePanel/Button_Go\n tap ") + pressable);
        mend();
        Play("see UIGuidePanel/Button_Go\n see UIGuidePanel/Root_Click");
        EXPECT_TRUE(guide->IsMaskUp()) << way;
    }
    EXPECT_THAT(hooks, testing::HasSubstr("Box.go "));

    // Out of the way, the overlay leaves the back key to the screens: the settings open as they do elsewhere.
    button.Interactable = false;
    Play("wait 2\n back\n see UISettingPanel");
    Ui.ClosePanel<UISettingPanel>(false);
    button.Interactable = true;
    Play("tap UIGuidePanel/Button_Go\n gone UIGuidePanel");
    EXPECT_THAT(hooks, testing::EndsWith("Sheet.go "));
}

TEST_F(ScreenTest, AConfirmDialogStaysInFrontOfTheScreensOpenedAfterIt) {
    int quits = 0;
    TipHandle::ShowEnterTip("", "网络连接失败", [&] { ++quits; }, false);
    GuidanceCfg::LoadCfgByString(Format(R"([{{"Id":1,"Group_Type":{0},"Prompt":"你好"}}])",
                                        static_cast<int>(E_GuideTriggerType::FirstEnterGame)));
    GuideManager::Instance().Init();
    GuideManager::Instance().TriggerGuide(E_GuideTriggerType::FirstEnterGame);
    Play("see UIGuidePanel 你好\n wait 1");
    const Handle<UIEnterPanel> dialog = Ui.GetPanel<UIEnterPanel>();
    const Handle<Node> top = dialog->GetNode().Parent();
    EXPECT_GT(dialog->GetNode().SiblingIndex(), Ui.GetPanel<UIGuidePanel>()->GetNode().SiblingIndex());
    EXPECT_EQ(top->Child(top->ChildCount() - 1), &dialog->GetNode());
    EXPECT_TRUE(dialog->IsFocus);
    Play("tap UIEnterPanel/Button_Enter\n gone UIEnterPanel\n see UIGuidePanel 你好");
    EXPECT_EQ(quits, 1);
}

}  // namespace
