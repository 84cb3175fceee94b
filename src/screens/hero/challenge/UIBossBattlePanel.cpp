/*
 * Lists the bosses, keeps one selected and starts the fight against it. Opening refreshes the
 * attempts first, then binds the rows and selects the boss remembered in SaveData. A tapped row
 * looks up the open panel through UIManager and hands itself over as the new selection. The start
 * button either fights at once or first asks about the price, and both ways end in StartFight.
 */
#include "screens/hero/challenge/UIBossBattlePanel.h"

#include "battle/director/BattleManager.h"
#include "data/config/ChallengeTables.h"
#include "data/config/GlobalConst.h"
#include "data/config/ItemTables.h"
#include "data/config/StageTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/AdvDebug.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"
#include "screens/hero/challenge/AttemptCounter.h"
#include "screens/hero/challenge/UIBossMessagePanel.h"
#include "screens/hero/challenge/UISpecialBattlePanel.h"
#include "ui/TipHandle.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/items/RewardItem.h"
#include "ui/items/SelectableItem.h"
#include "ui/widgets/Availability.h"

namespace {

// Keeps the first four ids in table order, so a boss with six rewards shows only four of them.
BagItemList ShownDrops(const BossBattleCfg& boss) {
    constexpr size_t MostShown = 4;
    BagItemList drops;
    for (const int id : boss.Reward) {
        if (drops.size() < MostShown) drops.push_back(ItemHandle::CreateTmpBagItem(id, 0));
    }
    return drops;
}

}  // namespace

void BossLevelItem::Describe(Fields& field) {
    field("bgImage", _bgImage);
    field("bossImage", _bossImage);
    field("bgBtn", _bgBtn);
    field("desButton", _desButton);
    field("selectGo", _selectGo);
    field("lockGo", _lockGo);
    field("unlockGo", _unlockGo);
    field("lvText", _lvText);
    field("unlockText", _unlockText);
    field("bossNameText", _bossNameText);
    field("rewardItem", _rewardItem);
}

void BossLevelItem::Awake() {
    _desButton->OnClick.Add(this, &BossLevelItem::OnClickDes);
    _bgBtn->OnClick.Add(this, &BossLevelItem::OnClick);
}

void BossLevelItem::OnInit(const Data& cfg) {
    // Binding clears the mark, so a row can only be marked by a selection made after it was bound.
    UnSelect();
    _cfg = cfg;
    UIHandle::LoadSprite(_bgImage, cfg->BossImag);
    if (const MonsterCfg* monster = MonsterCfg::GetDataById(cfg->BossId)) UIHandle::LoadSprite(_bossImage, monster->Icon);
    _lvText->Text = TextHandle::GetText("等级") + ToText(cfg->Level);
    _bossNameText->Text = TextHandle::GetText(cfg->BossName);
    _unlockText->Text = Format(TextHandle::GetText("等级{0}解锁"), cfg->Level);

    // The level itself is enough: a boss of level 30 is locked for a player at 29 and open at 30.
    const bool unlocked = GameDataManager::Instance().PlayerLv >= cfg->Level;
    _lockGo->SetActive(!unlocked);
    _unlockGo->SetActive(unlocked);
    if (unlocked) UIHandle::RefreshItemList(ShownDrops(*cfg), _rewardItemList, _rewardItem);
}

void BossLevelItem::OnClick() {
    const auto panel = UIManager::Instance().GetPanel<UIBossBattlePanel>();
    // The active state of _unlockGo serves as the row's lock flag. OnInit sets it, so a tap is
    // judged by the level the player had at the last binding.
    if (panel && _unlockGo->IsActive()) panel->SelectBossLevelItem(*this);
}

void BossLevelItem::OnClickDes() const { UIManager::Instance().OpenPanel<UIBossMessagePanel>(true, E_PanelLayer::Middle, {_cfg}); }

void UIBossBattlePanel::GetUIComponents() { Text_BossChallengeTime = GetUI<Label>("Text_BossChallengeTime"); }

void UIBossBattlePanel::AddUIListeners() {
    CloseOn({"Button_BackToBattle"}, false);
    OnClick("Button_BossChallenge", &UIBossBattlePanel::OnClickBossChallenge);
}

void UIBossBattlePanel::OnOpen(const Args&) {
    RefreshDayBoss();
    const auto& bosses = BossBattleCfg::AllData();
    UIHandle::RefreshItemList(bosses, _bossLevelItemList, GetUI<BossLevelItem>("BossLevelItem"));
    if (!bosses.empty()) {
        const auto last = std::ranges::find(bosses, SaveData::Instance().LastBossLevelId, &BossBattleCfg::Id);
        // The position in the table is also the row number, because the rows are bound in table
        // order. A remembered id that is not in the table falls back to row 0.
        const int index = last == bosses.end() ? 0 : static_cast<int>(last - bosses.begin());
        SelectBossLevelItem(*_bossLevelItemList[index]);
        UIHandle::RefreshRect(GetUI<ScrollView>("Scroll_Boss"), index, static_cast<int>(bosses.size()));
    }
    Listen(EventKey::RefreshDayBoss, &UIBossBattlePanel::RefreshDayBoss);
}

void UIBossBattlePanel::SelectBossLevelItem(BossLevelItem& item) {
    MoveSelection(_curBossLevelItem, &item);
    // This only changes the value in memory. StartFight is what calls Save.
    SaveData::Instance().LastBossLevelId = item.Cfg()->Id;
}

void UIBossBattlePanel::RefreshDayBoss() {
    const bool canStart = GetUI<AttemptCounter>("Attempts")->Refresh(DayBossAttempts, GameDataManager::Instance().BossChallengeCount);
    SetAvailable(GetUI<Button>("Button_BossChallenge"), canStart);
}

void UIBossBattlePanel::OnClickBossChallenge() {
    // A hidden BossChallengeItem means that there is no price to confirm.
    if (!GetUIObject("BossChallengeItem")->IsActive()) return StartFight();

    // The price is worked out again from the current count, so the question names what the next
    // attempt costs now. Without a price or an item row for it, an error is logged and no fight
    // starts.
    const std::optional<ItemAmount> cost = DayBossAttempts.NextCost(GameDataManager::Instance().BossChallengeCount);
    const ItemCfg* item = cost ? ItemCfg::GetDataById(cost->Id) : nullptr;
    if (!item) return AdvDebug::Error("挑战Boss消耗配置错误");
    const std::string question = Format(TextHandle::GetText("挑战将花费{0}个{1},是否开始试炼?"), cost->Count, TextHandle::GetText(item->Name));
    TipHandle::ShowEnterTip(TextHandle::GetText("提示"), question, [this] { StartFight(); }, true);
}

void UIBossBattlePanel::StartFight() {
    // Nothing is selected when the boss table is empty.
    if (!_curBossLevelItem) return;
    // The row belongs to this panel, so its config is handed over before the panel closes.
    BattleManager::Instance().ChallengeDayBoss(*_curBossLevelItem->Cfg());
    CloseSelf(false);
    UISpecialBattlePanel::LeaveForFight();
    SaveData::Save();
}
