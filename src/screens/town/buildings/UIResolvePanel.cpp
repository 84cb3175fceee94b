/*
 * Dismantles in bulk all spare pieces within a level and a grade ceiling. OnOpen takes a snapshot
 * of the spare pieces; the slider and the grade toggles then move the ceilings, and Matches
 * filters the snapshot afresh for both the count shown and the request, so the two agree.
 */
#include "screens/town/buildings/UIResolvePanel.h"

#include <algorithm>

#include "data/config/ItemTables.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "screens/town/buildings/Dismantling.h"
#include "ui/UIManager.h"

void UIResolvePanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Resolve", &UIResolvePanel::OnClickResolve);
    GetUI<Slider>("Slider_Count")->OnValueChanged.Add(this, &UIResolvePanel::OnSliderCount);
    // Grades follow the order of the names: blue is 1, purple 2, orange 3 and red 4. Each handler
    // captures its own copy of the number.
    for (int grade = 1; const char* name : {"Toggle_Blue", "Toggle_Purple", "Toggle_Orange", "Toggle_Red"}) {
        GetUI<Toggle>(name)->OnValueChanged.Add(this, [this, grade](bool on) {
            // The toggle being switched off reports too, and must not set the grade.
            if (on) OnToggleGrade(grade);
        });
        ++grade;
    }
}

void UIResolvePanel::OnOpen(const Args& args) {
    _totalItemList = Dismantling::SparePieces(args.GetOr(0, true));
    // With no spare pieces the slider's maximum is 0.
    int topLevel = 0;
    for (const BagItemPtr& piece : _totalItemList) topLevel = std::max(topLevel, piece->Cfg()->Lv);
    GetUI<Slider>("Slider_Count")->SetMaxValue(static_cast<float>(topLevel));
    GetUI<Toggle>("Toggle_Blue")->SetIsOn(true);
    // Needed even if neither control reported a change, since the list behind the count is new.
    ShowCeilings();
}

void UIResolvePanel::OnSliderCount(float value) {
    _curCount = RoundToInt(value);
    ShowCeilings();
}

void UIResolvePanel::OnToggleGrade(int grade) {
    _grade = grade;
    ShowCeilings();
}

void UIResolvePanel::ShowCeilings() const {
    SetText("Text_Lv", ToText(_curCount));
    SetText("Text_MatchCount", ToText(Matches().size()));
}

BagItemList UIResolvePanel::Matches() const {
    return Where(_totalItemList, [this](const BagItemPtr& piece) {
        // Both ceilings are inclusive: at level 20 and grade 2, a piece of exactly 20 and 2
        // matches, but one of level 21 or grade 3 does not.
        return piece->Cfg()->Lv <= _curCount && piece->Cfg()->Grade <= _grade;
    });
}

void UIResolvePanel::OnClickResolve() {
    Dismantling::Send(Matches(), [] { UIManager::Instance().ClosePanel<UIResolvePanel>(false); });
}
