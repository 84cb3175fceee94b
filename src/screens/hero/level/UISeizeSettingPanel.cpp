/*
 * Steps a count for one race, marks races to be captured whole, and shows the capture item's
 * picture beside its amount. The panel's master toggle pushes its value into the toggle of each
 * row below it, while a row's own buttons change only that row's count. SeizeHintItem works apart
 * from both: it shows a girl's icon and removes its own node on a timer.
 */
#include "screens/hero/level/UISeizeSettingPanel.h"

#include "data/config/GirlTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/ItemTables.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/GameManager.h"
#include "framework/TextHandle.h"
#include "framework/TimerManager.h"
#include "ui/UIHandle.h"
#include "ui/items/ItemPicture.h"

void SeizeItem::Describe(Fields& field) {
    field("raceId", _raceId);
    field("raceText", _raceText);
    field("seizeAllToggle", _seizeAllToggle);
    field("countText", _countText);
    field("reduceBtn", _reduceBtn);
    field("addBtn", _addBtn);
    field("lockGo", _lockGo);
}

bool SeizeItem::IsSeizeAll() const { return _seizeAllToggle->IsOn(); }

void SeizeItem::ChangeToggle(bool value) { _seizeAllToggle->SetIsOn(value); }

void SeizeItem::Start() {
    if (const auto* race = MonsterGirlRaceCfg::GetDataById(_raceId)) _raceText->Text = TextHandle::GetText(race->Name);
    _reduceBtn->OnClick.Add(this, [this] { ChangeCount(-1); });
    _addBtn->OnClick.Add(this, [this] { ChangeCount(1); });
}

void SeizeItem::OnDisable() { _seizeAllToggle->OnValueChanged.Remove(this, &SeizeItem::OnToggleValueChanged); }

void SeizeItem::OnToggleValueChanged(bool value) { _lockGo->SetActive(value); }

// The lock node decides, not the toggle, and it blocks only while it is active together with its
// parents. The count stops at 0, since a step of -1 from 0 gives max(0, -1) = 0, and has no upper
// limit.
void SeizeItem::ChangeCount(int step) {
    if (_lockGo->IsActiveInHierarchy()) return;
    _count = std::max(0, _count + step);
    _countText->Text = ToText(_count);
}

void SeizeHintItem::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("timeLong", _timeLong);
}

void SeizeHintItem::Init(int id) {
    if (const MonsterGirlCfg* girl = MonsterGirlCfg::GetDataById(id)) UIHandle::LoadSprite(_iconImage, girl->Icon);
}

// The wait starts when the component is enabled, whether or not Init has set an icon yet.
void SeizeHintItem::OnEnable() {
    TimerManager::Instance().AddListener(this, _timeLong, [this] { GetNode().Destroy(); });
}

void UISeizeSettingPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    GetUI<Toggle>("Toggle_SeizeAllRace")->OnValueChanged.Add(this, &UISeizeSettingPanel::OnToggleChange);
}

void UISeizeSettingPanel::OnOpen(const Args&) {
    SetText("Text_ItemCount", ToText(GameManager::Instance().Capture()));
    ShowItemPicture(ItemCfg::GetDataById(GlobalConstData::CaptureItemId), GetUI<Image>("Image_Icon"));
}

// Inactive rows are included so that hidden ones follow too. Switching off also clears rows that
// were switched on by hand.
void UISeizeSettingPanel::OnToggleChange(bool value) {
    for (const auto& row : GetNode().GetComponentsInChildren<SeizeItem>(Search::IncludeInactive)) row->ChangeToggle(value);
}
