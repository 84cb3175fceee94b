/*
 * Edits the attack team directly in the player's data through a TeamPicker, and sends it when the
 * player goes back or starts a fight; changes in between stay local. Enabling the editor starts
 * the picker, which calls RefreshPowerPoint at once and again after each change.
 */
#include "screens/hero/team/UITeamEditorPanel.h"

#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/hero/team/TeamPicker.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

namespace {

void SendAttackTeam() { GameClientManager::Instance().SaveTeamEditor(GameDataManager::Instance().TeamAtk); }

}  // namespace

void GirlTeamEditorPanel::Describe(Fields& field) {
    field("picker", _picker);
    field("backBtn", _backBtn);
    field("startChallengeBtn", _startChallengeBtn);
    field("powerPointText", _powerPointText);
}

void GirlTeamEditorPanel::Awake() {
    _backBtn->OnClick.Add(this, &GirlTeamEditorPanel::OnClickBack);
    _startChallengeBtn->OnClick.Add(this, &GirlTeamEditorPanel::OnClickStartChallenge);
}

void GirlTeamEditorPanel::OnEnable() {
    _picker->Edit(GameDataManager::Instance().TeamAtk, [this] { RefreshPowerPoint(); });
}

void GirlTeamEditorPanel::SetChallengeState(Action challengeCallback) {
    _challengeCallback = std::move(challengeCallback);
    // The button shows only while there is a callback, so the screen opened without one can just
    // edit and save.
    if (_startChallengeBtn) _startChallengeBtn->SetActive(_challengeCallback != nullptr);
}

void GirlTeamEditorPanel::RefreshPowerPoint() {
    const int64_t power = _picker->GirlsPower();
    _powerPointText->Text = TextHandle::GetCountStr(power);
    // An empty team has a power of 0 and cannot start.
    SetAvailable(_startChallengeBtn, power > 0);
}

void GirlTeamEditorPanel::OnClickBack() {
    // Closing first does no harm to the save, which reads the team from the player's data and not
    // from the panel.
    UIManager::Instance().ClosePanel<UITeamEditorPanel>(false);
    SendAttackTeam();
}

void GirlTeamEditorPanel::OnClickStartChallenge() {
    // The team is sent before the callback runs, so that the save goes out ahead of the fight.
    SendAttackTeam();
    // A copy, because the fight closes this editor.
    if (const Action challenge = _challengeCallback) challenge();
}

void UITeamEditorPanel::OnOpen(const Args& args) {
    GetUI<GirlTeamEditorPanel>("Root_TeamEditor")->SetChallengeState(args.GetOr<Action>(0));
}
