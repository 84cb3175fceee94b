#pragma once

#include <string>

#include "ui/UIManager.h"
#include "ui/base/UISimpleItem.h"
#include "ui/items/ItemCells.h"

class LevelItem;
class SpellSkillItem;

/// The screen over the running battle: its controls, the skill bar and the main quest (UILevelPanel.cpp), the
/// shortcuts to the service screens (Shortcuts.cpp), and the overlay that picks another level (LevelSelect.cpp).
class UILevelPanel : public UIPanelBase {
public:
    /// Fades to black, runs the callback and fades back. False, without running it, while the mask is showing.
    bool BattleMask(Action callback);
    /// A challenge shows the exit button in place of the level's own buttons.
    void SetBossBattleState(bool show, bool skillShow);
    void SetBattleProgress(int clearCount);
    void RefreshChapterAndLevel(int chapterId, int levelId);

    // Browsing in the overlay; the battle stays where it is.
    void SelectChapter(int chapterId);
    void SelectLevel(int level);

private:
    void AddUIListeners() override;
    void OnOpen(const Args&) override;

    void OnClickBoss();
    void OnClickSeize();
    void RefreshBossChallenge();
    void LevelBattleStart();
    void RefreshSeizeText();
    void GetNewGirl(const Args& args);
    void RefreshPlayerBattleSkillList();
    void RefreshQuest();

    void AddShortcutListeners();
    void RefreshLockBtnState();

    void AddLevelSelectListeners();
    void OnClickLevelSelect();
    void OnClickCloseLevelSelect();
    void OnClickEnterLevel();
    void ShowChapter();

    Rows<SpellSkillItem> _skillItemList;
    Rows<LevelItem> _levelItemList;
    Items<UIShowItem> _showItemList;
    /// What the overlay shows.
    int _chapter = 0;
    int _level = 0;
};
