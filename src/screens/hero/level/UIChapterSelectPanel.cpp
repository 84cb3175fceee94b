/*
 * Shows every chapter as a cell and hands the picked one to the level screen. A cell works out its
 * own lock from the player's furthest chapter and keeps its config row, whose Id the tap passes
 * on; the panel itself just fills the list.
 */
#include "screens/hero/level/UIChapterSelectPanel.h"

#include "data/config/StageTables.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "screens/hero/level/UILevelPanel.h"
#include "ui/UIHandle.h"
#include "ui/widgets/Availability.h"

void ChapterItem::Describe(Fields& field) {
    field("btn", _btn);
    field("picture", _picture);
    field("chapterText", _chapter);
    field("nameText", _name);
    field("lockGo", _lockGo);
}

void ChapterItem::Awake() { _btn->OnClick.Add(this, &ChapterItem::OnClick); }

void ChapterItem::OnInit(const Data& cfg) {
    // With MaxChapter at 3, chapters up to 3 can be tapped and chapter 4 is locked.
    const bool isReached = GameDataManager::Instance().MaxChapter >= cfg->Id;
    _cfg = cfg;
    _chapter->Text = TextHandle::GetText(cfg->Chapter);
    _name->Text = TextHandle::GetText(cfg->ChapterName);
    UIHandle::LoadSprite(_picture, cfg->ChapterMap);
    _lockGo->SetActive(!isReached);
    SetAvailable(_btn, isReached);
}

void ChapterItem::OnClick() const {
    UIManager& screens = UIManager::Instance();
    screens.ClosePanel<UIChapterSelectPanel>();
    // GetPanel can come back empty, and then the pick does nothing beyond closing the popup.
    if (const auto level = screens.GetPanel<UILevelPanel>()) level->SelectChapter(_cfg->Id);
}

void UIChapterSelectPanel::OnOpen(const Args&) {
    UIHandle::RefreshItemList(SectionCfg::AllData(), _itemList, GetUI<ChapterItem>("ChapterItem"));
}
