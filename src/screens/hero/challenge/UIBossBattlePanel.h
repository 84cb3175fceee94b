#pragma once

#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class Button;
class Image;
class Label;
class RewardItem;
struct BossBattleCfg;

/// One day boss, with what it drops or the level that unlocks it.
class BossLevelItem : public UISimpleItem<const BossBattleCfg*> {
public:
    void Describe(Fields& field) override;

    void Select() { _selectGo->SetActive(true); }
    void UnSelect() { _selectGo->SetActive(false); }
    const BossBattleCfg* Cfg() const { return _cfg; }

private:
    void Awake() override;
    void OnInit(const Data& cfg) override;
    void OnClick();
    void OnClickDes() const;

    Handle<Image> _bgImage, _bossImage;
    Handle<Button> _bgBtn, _desButton;
    Handle<Node> _selectGo, _lockGo, _unlockGo;
    Handle<Label> _lvText, _unlockText, _bossNameText;
    Handle<RewardItem> _rewardItem;
    Rows<RewardItem> _rewardItemList;
    const BossBattleCfg* _cfg = nullptr;
};

/// The list of day bosses. The server settles an attempt when the win is reported, so nothing is paid here.
class UIBossBattlePanel : public UIPanelBase {
public:
    void SelectBossLevelItem(BossLevelItem& item);

private:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args&) override;
    void RefreshDayBoss();
    void OnClickBossChallenge();
    void StartFight();

    Rows<BossLevelItem> _bossLevelItemList;
    Handle<BossLevelItem> _curBossLevelItem;
    /// When the attempts come back, in the template's own words.
    Handle<Label> Text_BossChallengeTime;
};
