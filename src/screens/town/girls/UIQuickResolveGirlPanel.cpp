/*
 * Dismantles many girls at once, chosen by race and by a highest level. Opening takes a snapshot
 * of the girls, sets the slider's range from it and lists a toggle for each race. The toggles
 * maintain a set of race ids, and the slider gives the level. Nothing is filtered until the button
 * is pressed, when IsChosen is applied to the snapshot.
 */
#include "screens/town/girls/UIQuickResolveGirlPanel.h"

#include <algorithm>

#include "data/config/GirlTables.h"
#include "data/items/BagManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "framework/EventKey.h"
#include "framework/TextHandle.h"
#include "screens/town/girls/GirlDismantling.h"
#include "screens/town/girls/GirlRecord.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

void RaceToggleItem::Describe(Fields& field) {
    field("toggle", _toggle);
    field("raceLabel", _label);
}

// The toggle is connected here rather than in OnInit, and OnToggle reads _cfg when it fires, so it
// reports the race that the row has at that moment.
void RaceToggleItem::Awake() { _toggle->OnValueChanged.Add(this, &RaceToggleItem::OnToggle); }

void RaceToggleItem::OnInit(const Data& race) {
    _cfg = race;
    _label->Text = TextHandle::GetText(race->Name);
}

void RaceToggleItem::OnToggle(bool isOn) const {
    // Until a listener is registered, a change of the toggle has no effect.
    if (_callback) _callback(isOn, _cfg->Id);
}

void UIQuickResolveGirlPanel::GetUIComponents() { Slider_Count = GetUI<Slider>("Slider_Count"); }

void UIQuickResolveGirlPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Resolve", &UIQuickResolveGirlPanel::OnClickResolve);
    Slider_Count->OnValueChanged.Add(this, [this](float) { RefreshResolveBtnState(); });
}

void UIQuickResolveGirlPanel::OnOpen(const Args&) {
    _totalItemList = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl);
    // Stays 0 if there are no girls, which leaves the slider a maximum of 0.
    int highest = 0;
    for (const BagItemPtr& girl : _totalItemList) highest = std::max(highest, GirlRecord(*girl).Lv);
    Slider_Count->SetMaxValue(static_cast<float>(highest));
    RefreshResolveBtnState();

    UIHandle::RefreshItemList(MonsterGirlRaceCfg::AllData(), _raceItemList, GetUI<RaceToggleItem>("Toggle_Race"));
    for (const auto& row : _raceItemList) {
        row->RegistToggleListener(std::bind_front(&UIQuickResolveGirlPanel::OnToggleRace, this));
    }
}

// Label, button state and filter all go through this rounding, so they agree on the level: a
// slider at 4.6 means 5 for each of them.
int UIQuickResolveGirlPanel::Threshold() const { return RoundToInt(Slider_Count->Value()); }

void UIQuickResolveGirlPanel::RefreshResolveBtnState() const {
    SetText("Text_Lv", std::to_string(Threshold()));
    SetAvailable(GetUI<Button>("Button_Resolve"), Threshold() > 0);
}

void UIQuickResolveGirlPanel::OnToggleRace(bool isOn, int raceId) {
    if (isOn) {
        _selectRaceIdList.insert(raceId);
    } else {
        _selectRaceIdList.erase(raceId);
    }
}

bool UIQuickResolveGirlPanel::IsChosen(const BagItem& girl) const {
    const MonsterGirlCfg* kind = MonsterGirlCfg::GetDataById(girl.BaseID);
    // The level is inclusive: a threshold of 5 takes girls of level 5 and leaves those of level 6.
    // A girl without a config row is never chosen, as her race is unknown.
    return kind && _selectRaceIdList.contains(kind->Race) && GirlRecord(girl).Lv <= Threshold();
}

void UIQuickResolveGirlPanel::OnClickResolve() {
    // The completion callback captures nothing and reaches the popup by its type. It closes the
    // popup first, then raises the event on which the dismantling screen rebuilds its list.
    DismantleGirls(Where(_totalItemList, [this](const BagItemPtr& girl) { return IsChosen(*girl); }), [] {
        UIManager::Instance().ClosePanel<UIQuickResolveGirlPanel>(false);
        ActionManager::Instance().Invoke(EventKey::ResolveGirl);
    });
}
