/*
 * Draws one level as a button with its number and passes a tap on to the level screen, which
 * decides what is selected and calls SetSelected on its rows in return.
 */
#include "screens/hero/level/LevelItem.h"

#include "data/config/StageTables.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "screens/hero/level/UILevelPanel.h"

void LevelItem::Describe(Fields& field) {
    field("btn", _btn);
    field("selectGo", _selectGo);
    field("text", _text);
    field("selectTextColor", _selectTextColor);
    field("normalTextColor", _normalTextColor);
}

void LevelItem::Awake() {
    _btn->OnClick.Add(this, [this] {
        if (const auto screen = UIManager::Instance().GetPanel<UILevelPanel>()) screen->SelectLevel(_level);
    });
}

void LevelItem::OnInit(const Data& cfg) {
    const GameDataManager& role = GameDataManager::Instance();
    _level = cfg->Group_LevelID;
    _text->Text = ToText(_level);
    SetSelected(false);
    // Pairs compare the chapter first: with 3-5 as the furthest level, 2-10 and 3-5 show, while
    // 3-6 stays hidden.
    SetActive(std::pair(cfg->Group_ChapterID, _level) <= std::pair(role.MaxChapter, role.MaxLevel));
}

void LevelItem::SetSelected(bool selected) {
    _selectGo->SetActive(selected);
    _text->Tint = selected ? _selectTextColor : _normalTextColor;
}
