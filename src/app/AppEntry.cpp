/*
 * Brings the client up in stages, from an empty process to the login screen. Launch registers the
 * classes and instantiates the start scene; the entry object wakes there, sets up the UI and runs
 * Init. Two routines follow: LoadAssets fills the tables, pools and screens, then starts
 * LoadRecord, which waits for the SDK, applies the saved audio settings and opens the login
 * screen. After that the object is a ticker: Update drives the screens by frame time, FixedUpdate
 * the battle by fixed steps.
 */
#include "app/AppEntry.h"

#include "app/registry/Registry.h"
#include "battle/bullets/BulletManager.h"
#include "battle/director/BattleManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/fighters/CharacterManager.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/CfgManager.h"
#include "data/config/GeneralTables.h"
#include "data/config/HeroTables.h"
#include "data/config/SkillTables.h"
#include "data/progress/GuideManager.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/io/Resources.h"
#include "engine/templates/Templates.h"
#include "framework/AdvDebug.h"
#include "framework/GameElapsedTime.h"
#include "framework/GameManager.h"
#include "framework/PoolManager.h"
#include "framework/SaveData.h"
#include "framework/Util.h"
#include "framework/audio/AudioManager.h"
#include "net/SDKManager.h"
#include "net/chat/SocketManager.h"
#include "net/login/UILoginPanel.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIClickPanel.h"
#include "ui/overlays/UILoadingPanel.h"

namespace {

// Progress is a fraction: the start-up steps report 0, 0.1, 0.5, 0.9 and 1 in that order.
void ReportProgress(float progress) { ActionManager::Instance().Invoke(EventKey::UpdateLoadingProgress, {progress}); }

/// The other tables are parsed on first use.
void LoadCfg() {
    TextCfg::LoadCfg();
    GuidanceCfg::LoadCfg();
    AttrCfg::LoadCfg();
    JobCfg::LoadCfg();
    SkillCfg::LoadCfg();
    BuffCfg::LoadCfg();
    BulletCfg::LoadCfg();
    BuffEffectsCfg::LoadCfg();
}

// Volumes are saved as percentages and handed on as fractions, so 35 becomes 0.35.
void ApplyAudioSettings(const SettingData& setting) {
    AudioManager& audio = AudioManager::Instance();
    audio.SetMainVolume(static_cast<float>(setting.MainVolume) / 100.0f);
    audio.SetBgmVolume(static_cast<float>(setting.BgmVolume) / 100.0f);
    audio.SetAudioVolume(static_cast<float>(setting.AudioVolume) / 100.0f);
    audio.SetIsActiveAudio(setting.IsActiveAudio);
    audio.SetIsActiveBgm(setting.IsActiveBgm);
}

}  // namespace

void AppEntry::Launch() {
    // Has to come before the scene is instantiated, because the scene's entry object is itself a
    // registered component.
    RegisterEverything();
    CfgManager::Instance().ErrorLog = [](std::string_view table, const std::string& message) {
        AdvDebug::Error(message, table);
    };
    // The exception ends up in main, which prints the message and exits with a failure code.
    if (!Templates::Instantiate("Scenes/Start")) throw std::runtime_error("the game's assets are missing or broken");
    AdvDebug::Init();
}

void AppEntry::Init() {
    // The exchange sets the flag and returns its old value in one step: the first call sees false
    // and goes on, a later one sees true and returns.
    if (std::exchange(_hasStarted, true)) return;
    // The dialog and the toasts too, since the first request can fail before the other screens have loaded.
    UIManager::Instance().PushUIRes({Templates::Load("UI/UILoadingPanel/UILoadingPanel"),
                                     Templates::Load("UI/Common/UIEnterPanel"),
                                     Templates::Load("UI/Common/UISystemSmallTipPanel")});
    // Needs the loading panel's template pushed above. The SDK may become ready before or after
    // the assets, since LoadRecord polls for it.
    InitEssentialRes();
    SDKManager::Instance().InitSDK();
}

void AppEntry::OnAwake() {
    Clock::Instance().TargetFrameRate = 60;
    // Init pushes templates into the UI manager, so the manager is set up first.
    UIManager::Instance().Init();
    Init();
}

void AppEntry::Update() { UIManager::Instance().Update(Util::SecondToMiniSecond(Clock::DeltaTime())); }

// The battle advances by the fixed step in whole milliseconds, so its pace does not follow the
// frame rate.
void AppEntry::FixedUpdate() {
    const int deltaMs = Util::SecondToMiniSecond(Clock::FixedStep);
    CharacterManager::Instance().Update(deltaMs);
    BulletManager::Instance().Update(deltaMs);
    EffectManager::Instance().Update(deltaMs);

    const auto press = Input::Instance().PressedAt();
    // The handle stays empty until StartAppLogic, so a press on the loading screen shows no
    // effect.
    if (_isInit && press && _clickPanel) _clickPanel->PlayClickEffect(*press);
}

void AppEntry::OnDisable() {
    // GetInstance can give null, in which case there is no chat to close.
    if (SocketManager* chat = SocketManager::GetInstance()) chat->Close();
}

void AppEntry::InitEssentialRes() {
    GameElapsedTime::Init();
    UIManager::Instance().OpenPanel<UILoadingPanel>(false, E_PanelLayer::Top);
    ReportProgress(0);
    StartLoadAsset();
}

Routine AppEntry::LoadAssets() {
    // Nothing below suspends again, so this pause is what lets a frame pass with the loading
    // screen open before the long load blocks the thread.
    co_await NextFrame();
    ReportProgress(0.1f);
    CfgManager::Instance().Init();
    ReportProgress(0.5f);
    LoadCfg();
    // An unreadable skill list is passed on as an empty text instead of stopping the load here.
    SkillFactory::Instance().InitSkill(Resources::Read("Skill/SkillDataList", ".json").value_or(""));
    PoolManager::Push(Templates::LoadAll("Prefabs/Model"));
    UIManager::Instance().PushUIRes(Templates::LoadAll("UI"));
    ReportProgress(0.9f);
    StartLoadRecord();
    GuideManager::Instance().Init();
    _isInit = true;
}

Routine AppEntry::LoadRecord() {
    while (!SDKManager::Instance().IsInited) co_await NextFrame();
    ReportProgress(1);
    co_await Seconds{0.2f};
    ApplyAudioSettings(SaveData::Instance().Setting);
    co_await NextFrame();
    GameManager::Instance().LoadRecord();
    // Called for its side effect: the result is dropped, but the battle manager exists before the
    // login screen opens.
    BattleManager::Instance();
    co_await Seconds{1};
    StartAppLogic();
}

void AppEntry::StartAppLogic() {
    UIManager& ui = UIManager::Instance();
    ui.ClosePanel<UILoadingPanel>(false);
    // Keeping the handle is what switches on the click effects in FixedUpdate.
    _clickPanel = ui.OpenPanel<UIClickPanel>(false, E_PanelLayer::Top);
    ui.OpenPanel<UILoginPanel>(false, E_PanelLayer::Bottom);
}
