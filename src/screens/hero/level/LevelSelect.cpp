// The level screen's overlay, through which the player moves the battle to another level that has been reached.

#include "data/config/CfgHandle.h"
#include "data/config/StageTables.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Text.h"
#include "engine/widgets/Toggle.h"
#include "framework/SaveData.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/level/LevelItem.h"
#include "screens/hero/level/UIChapterSelectPanel.h"
#include "screens/hero/level/UILevelPanel.h"
#include "ui/UIHandle.h"

namespace {

const GameLevelCfg::Rows& LevelsOf(int chapter) { return GameLevelCfg::GetGroupDataListByGroupId("Group_ChapterID", chapter); }

}  // namespace

void UILevelPanel::AddLevelSelectListeners() {
    OnClick("Button_SelectLevel", &UILevelPanel::OnClickLevelSelect);
    OnClick("Button_CloseLevelSelect", &UILevelPanel::OnClickCloseLevelSelect);
    OnClick("Button_BG", &UILevelPanel::OnClickCloseLevelSelect);
    OnClick("Button_EnterLevel", &UILevelPanel::OnClickEnterLevel);
    OnClick("Button_ChapterSelect", [] { UIManager::Instance().OpenPanel<UIChapterSelectPanel>(true, E_PanelLayer::Middle); });
    GetUI<Toggle>("Toggle_AutoChallenge")->OnValueChanged.Add(this, [](bool on) { SaveData::Instance().IsAutoChallenge = on; });
}

// Overwrites the browsed chapter and level, so a player who has the overlay open is moved to the
// level passed in. Text_Stage is written here and left alone by browsing.
void UILevelPanel::RefreshChapterAndLevel(int chapterId, int levelId) {
    _chapter = chapterId;
    if (const SectionCfg* section = SectionCfg::GetDataById(chapterId))
        SetText("Text_Stage", Format("{0}-{1} {2}", chapterId, levelId, TextHandle::GetText(section->ChapterName)));
    // A hidden overlay needs no rows yet, as OnClickLevelSelect builds them on opening.
    if (GetUIObject("Root_LevelSelect")->IsActive()) ShowChapter();
    SelectLevel(levelId);
    // A win is announced before the next level is stored, so the gates that it opens are only seen now.
    RefreshLockBtnState();
}

void UILevelPanel::OnClickLevelSelect() {
    Show("Root_LevelSelect", true);
    GetUI<Toggle>("Toggle_AutoChallenge")->SetIsOn(SaveData::Instance().IsAutoChallenge);
    // The rows come first: LevelItem::OnInit clears the highlight, and SelectLevel then sets it on
    // the matching row. The overlay reopens at the level last browsed, which need not be the one
    // being fought.
    ShowChapter();
    SelectLevel(_level);
}

void UILevelPanel::OnClickCloseLevelSelect() {
    // Writes out the auto-challenge setting, which the toggle's listener changes in memory only.
    SaveData::Save();
    Show("Root_LevelSelect", false);
}

void UILevelPanel::OnClickEnterLevel() {
    const GameDataManager& role = GameDataManager::Instance();
    // A jump to the level already being fought is not sent; the overlay just closes.
    if (_chapter == role.CurChapter && _level == role.CurLevel) return Show("Root_LevelSelect", false);
    // The captured copies are the level that was asked for, since browsing can go on changing the
    // fields until the reply.
    GameClientManager::Instance().JumpToLevel(_chapter, _level, [this, chapter = _chapter, level = _level](const std::string&) {
        GetUI<Toggle>("Toggle_AutoChallenge")->SetIsOn(false);
        SaveData::Instance().IsAutoChallenge = false;
        SaveData::Save();
        GameDataManager::Instance().SetChapterAndLevel(chapter, level);
    });
}

void UILevelPanel::ShowChapter() {
    if (const SectionCfg* section = SectionCfg::GetDataById(_chapter)) {
        SetText("Text_Chapter", TextHandle::GetText(section->Chapter));
        SetText("Text_ChapterName", TextHandle::GetText(section->ChapterName));
        SetSprite("Image_ChapterBg", section->ChapterMap);
    }
    UIHandle::RefreshItemList(LevelsOf(_chapter), _levelItemList, GetUI<LevelItem>("LevelItem"));
}

void UILevelPanel::SelectChapter(int chapterId) {
    // Picking the chapter already shown keeps the chosen level.
    if (chapterId == _chapter) return;
    _chapter = chapterId;
    ShowChapter();

    const GameDataManager& role = GameDataManager::Instance();
    // With the battle at 2-3 and 4-6 as the furthest level, chapter 2 selects level 3, chapter 4
    // selects level 6, and chapter 3 selects its last level. The current chapter is tested first,
    // so it wins when it is also the furthest.
    if (chapterId == role.CurChapter) {
        SelectLevel(role.CurLevel);
    } else if (chapterId == role.MaxChapter) {
        SelectLevel(role.MaxLevel);
    } else if (chapterId < role.MaxChapter && !LevelsOf(chapterId).empty()) {
        SelectLevel(LevelsOf(chapterId).back()->Group_LevelID);
    }
}

void UILevelPanel::SelectLevel(int level) {
    _level = level;
    for (const char* label : {"Text_CurLevel", "Text_CurShowLevel"}) SetText(label, Format("{0}-{1}", _chapter, level));
    if (const GameLevelCfg* cfg = CfgHandle::GetLevelCfg(_chapter, level)) {
        UIManager::Instance().RefreshItemList(cfg->FirstPassBonus, _showItemList, GetUIObject("Root_ShowReward"));
        SetText("Text_Enemy", TextHandle::GetText(cfg->Enemy));
    }
    // Rows are matched by level number alone, so they must belong to _chapter by now.
    for (const Handle<LevelItem>& row : _levelItemList) row->SetSelected(row->Level() == level);
}
