#pragma once

#include "engine/scene/Component.h"
#include "ui/base/UIPanelBase.h"

class Button;
class Label;
class TeamPicker;

/// Edits the arena's attack team, and sends it to the server on the way back or into a fight.
class GirlTeamEditorPanel : public Component {
public:
    void Describe(Fields& field) override;

    /// Offers a start button that runs the callback, until the editor closes.
    void SetChallengeState(Action challengeCallback);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { SetChallengeState(nullptr); }
    void RefreshPowerPoint();
    void OnClickBack();
    void OnClickStartChallenge();

    Handle<TeamPicker> _picker;
    Handle<Button> _backBtn, _startChallengeBtn;
    Handle<Label> _powerPointText;
    Action _challengeCallback;
};

/// The screen of that editor. Optional argument: the Action that starts the fight.
class UITeamEditorPanel : public UIPanelBase {
private:
    void OnOpen(const Args& args) override;
};
