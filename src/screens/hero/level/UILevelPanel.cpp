/*
 * Drives the controls laid over the running battle. Opening draws the gates, the quest and the
 * seize button once and then subscribes to events, so that later changes redraw the parts they
 * concern. The public methods let other code report progress, swap the buttons for a challenge and
 * cover a change with the mask. Battle, quest and player state lives in the managers and is read
 * again on each refresh, while _chapter and _level belong to the overlay and may differ from the
 * level being fought.
 */
#include "screens/hero/level/UILevelPanel.h"

#include "battle/director/BattleManager.h"
#include "battle/fighters/Character.h"
#include "battle/skills/Skill.h"
#include "data/config/GlobalConst.h"
#include "data/config/QuestTables.h"
#include "data/config/StageTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "framework/GameManager.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/skills/SpellSkillItem.h"
#include "screens/town/girls/UIGetGirlPanel.h"
#include "ui/TipHandle.h"
#include "ui/UIHandle.h"
#include "ui/items/RewardItem.h"
#include "ui/widgets/Availability.h"

namespace {

constexpr float MaskFadeSeconds = 0.5f;
constexpr int SkillBarSlots = 6;

// Takes the stop method as a member pointer, so one dialog serves each kind of challenge; the
// stopping itself is left to the callback.
void ConfirmExit(std::string_view question, void (BattleManager::*stop)()) {
    TipHandle::ShowEnterTip(TextHandle::GetText("提示"), TextHandle::GetText(question),
                            [stop] { (BattleManager::Instance().*stop)(); }, true);
}

void OnClickRun() {
    using enum BattleManager::E_ChallengeType;
    switch (BattleManager::Instance().CurChallengeType) {
        case DayBoss: return ConfirmExit("是否退出战斗?\n(退出后不会消耗挑战次数或道具)", &BattleManager::StopDayBossBattle);
        case OtherPlayerGirls: return ConfirmExit("是否退出战斗?", &BattleManager::StopChallengeOtherPlayerBattle);
        case Tower: return ConfirmExit("是否退出战斗?", &BattleManager::StopChallengeTower);
        default: return;
    }
}

// Null both when there is no quest and when its Id has no row, so callers need one check. CurQuest
// is read only after the type has ruled out None.
const TaskCfg* CurrentTask() {
    const QuestManager& quests = QuestManager::Instance();
    return quests.CurType() == E_QuestType::None ? nullptr : TaskCfg::GetDataById(quests.CurQuest->Id);
}

void OnClickQuest() {
    const TaskCfg* task = CurrentTask();
    if (!task) return;
    QuestManager& quests = QuestManager::Instance();
    quests.CurQuest->IsSuccess() ? quests.GetQuestReward() : UIHandle::Jump(task->Skip);
}

/// The fighting hero's copy of the skill that is equipped in the slot, if there is one.
SkillPtr HeroSkillInSlot(int slot) {
    const CharacterPtr& hero = BattleManager::Instance().Player();
    SkillDataList records = GameDataManager::Instance().GetEquipSkillDataList();
    // Filters a local copy, so the player's own list keeps its records.
    std::erase_if(records, [slot](const SkillDataPtr& record) { return record->Slot != slot; });
    if (!hero || records.empty()) return nullptr;
    // If several records name the slot, the last one counts.
    const std::vector<SkillPtr> skills = hero->GetSkillListByServerDataList({records.back()});
    return skills.empty() ? nullptr : skills.front();
}

}  // namespace

void UILevelPanel::AddUIListeners() {
    OnClick("Button_Boss", &UILevelPanel::OnClickBoss);
    OnClick("Button_Seize", &UILevelPanel::OnClickSeize);
    OnClick("Button_Skip", [] { GameClientManager::Instance().QuickGuaJiInfo(); });
    OnClick("Button_Run", OnClickRun);
    OnClick("Root_CurQuest", OnClickQuest);
    AddShortcutListeners();
    AddLevelSelectListeners();
}

void UILevelPanel::OnOpen(const Args&) {
    Show("Root_LevelSelect", false);
    GetUI<Toggle>("Toggle_AutoChallenge")->SetIsOn(SaveData::Instance().IsAutoChallenge);
    // Stays off until SetBattleProgress or a RefreshBossChallenge event finds the boss ready.
    GetUI<Button>("Button_Boss")->Interactable = false;
    RefreshLockBtnState();
    RefreshQuest();
    LevelBattleStart();
    Listen(EventKey::RefreshBossChallenge, &UILevelPanel::RefreshBossChallenge);
    Listen(EventKey::RefreshPlayerBattleSkillList, &UILevelPanel::RefreshPlayerBattleSkillList);
    Listen(EventKey::RefreshQuest, &UILevelPanel::RefreshQuest);
    Listen(EventKey::BattleWin, &UILevelPanel::RefreshLockBtnState);
    Listen(EventKey::GetNewGirl, &UILevelPanel::GetNewGirl);
    Listen(EventKey::LevelBattleStart, &UILevelPanel::LevelBattleStart);
}

bool UILevelPanel::BattleMask(Action callback) {
    const Handle<Image> mask = GetUI<Image>("Image_BattleMask");
    // The mask's active flag doubles as the lock. It goes up before the first fade and comes down
    // when the second ends, so a call within about a second (0.5 s out, 0.5 s back) is refused. A
    // result of true means that the fade has begun, not that the callback has run.
    if (mask->GetNode().IsActive()) return false;
    mask->SetActive(true);
    mask->Tint = Color::Clear();
    Tween::Tint(mask, Color::Black(), MaskFadeSeconds).OnComplete([mask, callback = std::move(callback)] {
        // Started first, so that a callback that throws cannot leave the screen black.
        Tween::Tint(mask, Color::Clear(), MaskFadeSeconds).OnComplete([mask] { mask->SetActive(false); });
        if (callback) callback();
    });
    return true;
}

void UILevelPanel::SetBossBattleState(bool show, bool skillShow) {
    Show("Root_Run", show);
    for (const char* group : {"Root_BattleBtn", "Root_QuickBtn", "Root_Top"}) Show(group, !show);
    Show("Root_Skill", skillShow);
}

// Takes the level from the player's data, not from _chapter and _level, which change while
// browsing. With Challenge at 5, a count of 4 shows "4/5" and turns the boss button off; a count
// of 5 shows the boss text and lets RefreshBossChallenge decide.
void UILevelPanel::SetBattleProgress(int clearCount) {
    const GameDataManager& role = GameDataManager::Instance();
    const GameLevelCfg* level = CfgHandle::GetLevelCfg(role.CurChapter, role.CurLevel);
    if (!level) return;
    if (clearCount >= level->Challenge) {
        RefreshBossChallenge();
        SetText("Text_BattleProgress", "Boss挑战");
    } else {
        SetText("Text_BattleProgress", Format("{0}/{1}", clearCount, level->Challenge));
        GetUI<Button>("Button_Boss")->Interactable = false;
    }
}

void UILevelPanel::OnClickBoss() {
    // Seizing is put out of reach for the boss fight; LevelBattleStart works out the button again.
    SetAvailable(GetUI<Button>("Button_Seize"), false);
    BattleManager::Instance().ChallengeChapterBoss(true);
}

void UILevelPanel::RefreshBossChallenge() {
    // Auto-challenge keeps the button off even when the boss can be fought.
    const bool isReady = BattleManager::Instance().IsCanChallengeBoss() && !SaveData::Instance().IsAutoChallenge;
    SetAvailable(GetUI<Button>("Button_Boss"), isReady);
}

void UILevelPanel::OnClickSeize() {
    GameManager::Instance().Seize = !GameManager::Instance().Seize;
    RefreshSeizeText();
}

void UILevelPanel::LevelBattleStart() {
    SetAvailable(GetUI<Button>("Button_Seize"), GameManager::Instance().Capture() > 0);
    RefreshSeizeText();
}

void UILevelPanel::RefreshSeizeText() { SetText("Text_Seize", GameManager::Instance().Seize ? "捕捉中" : "捕捉魔物娘"); }

void UILevelPanel::GetNewGirl(const Args& args) {
    // An event without a list counts as an empty one and opens nothing.
    const auto girls = args.GetOr<BagItemList>(0);
    if (!girls.empty()) UIManager::Instance().OpenPanel<UIGetGirlPanel>(false, E_PanelLayer::Middle, {girls});
}

void UILevelPanel::RefreshPlayerBattleSkillList() {
    const std::vector<int> unlockLevels = GlobalConst::Ints("SkillSlotUnlockLevel");
    std::vector<SpellSkillItem::SkillSlotData> slots;
    for (int index = 0; index < SkillBarSlots; ++index) {
        // Slots past the end of the config list stay locked. With levels {1, 10, 20} and a player
        // at 12, indexes 0 and 1 are unlocked, 2 waits for level 20, and 3 to 5 have no entry.
        const bool isUnlock = index < std::ssize(unlockLevels) && GameDataManager::Instance().PlayerLv >= unlockLevels[index];
        // The skill records number their slots from 1, the loop from 0.
        slots.push_back({HeroSkillInSlot(index + 1), isUnlock});
    }
    UIHandle::RefreshItemList(slots, _skillItemList, GetUI<SpellSkillItem>("SpellSkillItem"));
}

void UILevelPanel::RefreshQuest() {
    const TaskCfg* task = CurrentTask();
    Show("Root_CurQuest", task);
    if (!task) return;
    const auto [done, target] = QuestManager::Instance().CurQuest->GetProgress();
    SetText("Text_Quest", TextHandle::GetText(task->Text));
    SetText("Text_Progress", Format("({0}/{1})", done, target));
    Show("Go_IsQuestSuccess", done >= target);
    // A quest with several rewards shows only the first.
    if (const BagItemList rewards = ItemHandle::CreateTmpBagItem(task->Reward); !rewards.empty())
        GetUI<RewardItem>("QuestRewardItem")->Init(rewards.front());
    RefreshLockBtnState();
}
