/*
 * Brings a role into the game, keeps in touch with the server while it plays and takes it back to
 * the login screen. EnterGame asks for the role; OnEnterGame fills it in, starts the heartbeat,
 * requests the other data and lowers the curtain, UIMaskPanel. Once the sign-in request has
 * finished, MoveIntoGame swaps the screens behind that curtain. Logout runs the way back and stops
 * the heartbeat before the role's data go.
 */
#include "battle/director/BattleManager.h"
#include "data/RequiredKeys.h"
#include "data/player/GameDataManager.h"
#include "data/progress/GuideManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/Lists.h"
#include "engine/host/Device.h"
#include "framework/CameraHandle.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"
#include "framework/TimerManager.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "net/login/UILoginPanel.h"
#include "screens/service/signin/UISignInPanel.h"
#include "screens/hero/level/UILevelPanel.h"
#include "screens/hero/main/UIMainPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIGuidePanel.h"
#include "ui/overlays/UIMaskPanel.h"

namespace {

constexpr float HeartBeatSeconds = 60;
constexpr float FirstEntryDelaySeconds = 0.2f;

// Runs the scene change once the curtain is dark and then lifts it; at once when no curtain is coming down.
void BehindCurtain(Action change) {
    const Handle<UIMaskPanel> curtain = UIManager::Instance().GetPanel<UIMaskPanel>();
    if (!curtain) return change();
    // The callback runs after this function has returned, so it has to own `change` rather than
    // refer to it.
    curtain->SetCallback([change = std::move(change)] {
        Guard("the change behind the curtain", change);
        UIManager::Instance().ClosePanel<UIMaskPanel>();
    });
}

void ShowOfflineIncome(const Json& items) {
    const std::string title = TextHandle::GetText("离线收益");
    // With a sign-in reward waiting, the income goes into the bag without a popup, its text is
    // pushed to UIHandle for showing, and the sign-in panel opens. The push carries only text to
    // show, so the items are added once either way.
    const bool isSignInFirst = QuestManager::Instance().HasSignInReward();
    GameClientManager::Instance().GetItemList(items.AsText(), true, !isSignInFirst, title);
    if (!isSignInFirst) return;
    UIHandle::PushGetItemListData(items.AsText(), title);
    UIManager::Instance().OpenPanel<UISignInPanel>(true, E_PanelLayer::Middle);
}

void RecordFirstEntry() {
    PlayerAccountData& account = SaveData::Instance().AccountData;
    // A server already in the list has been entered before with this save, so the rest runs once
    // for each server.
    if (Contains(account.LoginServerIdList, account.LastServerId)) return;
    account.LoginServerIdList.push_back(account.LastServerId);
    SaveData::Save();

    const GameDataManager& role = GameDataManager::Instance();
    // A server that is new to this save may still hold a role that has played. Such a role, at
    // level 5 for example, is recorded above but gets no beginner's guide.
    if (role.PlayerLv == 1 && role.PlayerExp == 0)
        GuideManager::Instance().TriggerGuide(E_GuideTriggerType::FirstEnterGame);
}

void MoveIntoGame(const Json& reply) {
    UIManager& screens = UIManager::Instance();
    GameDataManager& role = GameDataManager::Instance();
    screens.ClosePanel<UILoginPanel>(false);
    screens.OpenPanel<UIMainPanel>(false, E_PanelLayer::Middle);
    screens.OpenPanel<UILevelPanel>(false, E_PanelLayer::Bottom);
    BattleManager::Instance().Init();
    role.SetChapterAndLevel(reply["chapter"].AsInt(), reply["level"].AsInt());

    ShowOfflineIncome(reply["hangup_item_list"]);
    // Compares with the level kept in the save: 4 there and 6 now shows the rise from 4 to 6,
    // while equal levels show nothing.
    if (const int shownLv = SaveData::Instance().PreLv; role.PlayerLv > shownLv)
        UIHandle::ShowPlayerLvUp(shownLv, role.PlayerLv);
    TimerManager::Instance().AddListener(nullptr, FirstEntryDelaySeconds, RecordFirstEntry);
    // The settings that the player opened while the game was coming in would be left under its screens.
    for (const Handle<UIPanelBase>& panel : screens.OpenPanels()) {
        if (panel->OpenedByBackKey) screens.BringToFront(*panel);
    }
}

// Leaves nothing of this role's on the screen, or waiting to get there, for the next one.
void ReturnToLogin() {
    UIManager& screens = UIManager::Instance();
    // What waits for its turn is dropped before the panels close, so that closing them cannot
    // bring it up over the login screen.
    UIHandle::ClearAfterPopupQueue();
    UIGuidePanel::ForgetWaitingStep();
    GuideManager::Instance().ExitGuide();
    if (const auto tabs = screens.GetPanel<UIMainPanel>()) tabs->SelectTab(E_MainTabType::Level);

    const Handle<UIPanelBase> login = screens.OpenPanel<UILoginPanel>(false, E_PanelLayer::Bottom);
    for (const Handle<UIPanelBase>& panel : screens.OpenPanels()) {
        // The Top layer stays because the curtain is opened there, and BehindCurtain closes it
        // itself once this function is done.
        const bool stays = panel == login || panel->CurLayer == E_PanelLayer::Top;
        // Closing one panel can take others along, so the current list is asked again before each
        // close.
        if (!stays && Contains(screens.OpenPanels(), panel)) screens.ClosePanel(panel, false);
    }
    BattleManager::Instance().Dispose();
    GameDataManager::Instance().ForgetRole();
    // Comes last: listeners find the login screen open, the battle disposed of and the role
    // forgotten.
    Raise(EventKey::Logout);
}

void OnHeartBeat(const Json& reply) {
    // Logged but not turned away, so the mail flag below is still read.
    if (!reply.Has("item_list")) Console::Error("/role/heartbeat 数据缺失，参数[item_list] 等待后端添加");
    AddItems(reply["item_list"]);
    // Only ever sets the flag. A reply without new mail does not clear what an earlier one has
    // set.
    if (reply["has_mail"].AsInt() == 1) GameDataManager::Instance().SetHasUnReadMail(true);
}

}  // namespace

void GameClientManager::EnterGame() {
    // An entry is under way from the request to its reply, and from there for as long as the curtain is down.
    if (_isEntering || UIManager::Instance().GetPanel<UIMaskPanel>()) return;
    _isEntering = true;
    // Handed over twice, among the reply handlers and as the last argument of Post, so that
    // clearing the flag does not hang on the reply handlers alone. If it stayed set, each later
    // EnterGame would return at once.
    const Action settle = [this] { _isEntering = false; };
    Post("/role/info", {TokenFirst(), {"role_id", SDKManager::Instance().RoleId}},
         {Then(settle), Own(this, &GameClientManager::OnEnterGame)}, settle);
}

void GameClientManager::OnEnterGame(const Json& reply) {
    // Nothing has been changed or started at this point, so an unusable reply leaves the player at
    // the login screen, free to try again.
    if (!CheckKeys(reply, "/role/info", {"role_id", "chapter", "level"})) return;
    UpdateGirlChallenge();
    // Has to come before the heartbeat and the requests below, since HeartBeat reads the role's
    // level.
    GameDataManager::Instance().Init(reply);
    // The handle is kept for Logout, which needs it to stop the loop.
    _heartTimer = TimerManager::Instance().AddLoopListener(this, HeartBeatSeconds, [this] { HeartBeat(); });
    CameraHandle::RefreshCameraRect();

    GetBuildInfos(0);
    RequestMailList();
    RequestHatchList();
    RequestDayQuestList();
    RequestNewPlayerQuestList();
    RefreshShop();
    GetTowerDataList();
    // Holds its own copy of the reply, which is needed again long after this handler has returned:
    // first the sign-in request has to finish, then the curtain has to be dark.
    const Action finishEntry = [reply] {
        SaveData::Instance().ResetRecordData();
        Raise(EventKey::RefreshRedPoint);
        BehindCurtain([reply] { MoveIntoGame(reply); });
    };
    // Given both as reply handler and as the second argument, so that entering the game does not
    // depend on a good sign-in reply.
    RequestSignInData(Then(finishEntry), finishEntry);
    // BehindCurtain looks for this panel when finishEntry runs. Without it the screens would
    // change at once, in plain view.
    UIManager::Instance().OpenPanel<UIMaskPanel>(true, E_PanelLayer::Top);
    SDKManager::Instance().CheckPay();
}

void GameClientManager::HeartBeat() {
    // The level is sent as text, "12" rather than 12.
    const std::string level = std::to_string(GameDataManager::Instance().PlayerLv);
    Post("/role/heartbeat", {TokenFirst(), {"role_grade", level}}, {Own(OnHeartBeat)});
}

void GameClientManager::Logout() {
    // Opens no curtain of its own. A caller that wants the change hidden has to open UIMaskPanel
    // first; otherwise it happens immediately.
    BehindCurtain([this] {
        // The timer goes first, or a heartbeat could still be sent for a role that ReturnToLogin
        // has made GameDataManager forget.
        TimerManager::Instance().RemoveListener(_heartTimer);
        ReturnToLogin();
    });
}

void GameClientManager::ClearRecord() { Post("/test/clearRole", {{"device_code", ""}}); }

void GameClientManager::ClearAccountData() { Post("/test/clearRole", {{"device_code", DeviceId()}}); }
