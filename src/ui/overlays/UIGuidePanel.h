#pragma once

#include <string>

#include "ui/base/UIPanelBase.h"

class Button;
class Selectable;
class Toggle;
struct GuidanceCfg;

/// Shows one tutorial step: a talk box over a mask, and a copy of the widget to press, laid over the real one.
/// A step whose screen is not open closes the overlay and waits for that screen.
class UIGuidePanel : public UIPanelBase {
public:
    void UseGuideCfg(const GuidanceCfg& cfg);
    void Update(int deltaMs) override;

    /// The screen manager reports each screen that it has opened.
    static void ResumeStepWaitingFor(const std::string& panelName);
    static void ForgetWaitingStep();

private:
    void GetUIComponents() override;
    void AddUIListeners() override;

    void ShowTalk(const GuidanceCfg& cfg);
    /// False when the step leaves the player nothing to press.
    bool PointAtTarget(const GuidanceCfg& cfg);
    void PointAt(Handle<Button> target);
    void PointAt(Handle<Toggle> target);
    Node& CopyTarget(Selectable& target);
    void CopyAgain();
    void FollowTarget();
    /// Moves on when the target has been out of use for a while, so that the mask never holds the player for good.
    void GiveUpOnUnusableTarget(int deltaMs);

    Handle<Node> _root;
    Handle<Selectable> _target;
    int _unusableMs = 0;
    int _uiType = 0;
    bool _copyGrey = false;
    Handle<Node> _originRect;
    Handle<Node> _copyRect;
    Handle<Node> _effectRect;
    Vec2 _offset{};
};
