#pragma once

#include <string>

#include "ui/base/UIPanelBase.h"

class Button;
class Selectable;
class Toggle;
struct GuidanceCfg;

/// Shows one tutorial step: a talk box over a mask, and a copy of the widget to press, laid over the real one.
/// A step whose screen is not open closes the overlay and waits for that screen. While the widget cannot be pressed
/// (off the screen, covered, hidden or out of use), the overlay steps aside and the step waits for it. A talk, which
/// points at nothing, steps aside while a screen that the back key opened is open.
class UIGuidePanel : public UIPanelBase {
public:
    void UseGuideCfg(const GuidanceCfg& cfg);
    void Update(int deltaMs) override;
    /// The mask is up, and takes every press that misses the copy and the talk box.
    bool IsMaskUp() const;

    /// The screen manager reports each screen that it has opened.
    static void ResumeStepWaitingFor(const std::string& panelName);
    static void ForgetWaitingStep();

private:
    void GetUIComponents() override;
    void AddUIListeners() override;

    void ShowTalk(const GuidanceCfg& cfg);
    void WaitForScreen(const GuidanceCfg& cfg);
    /// False when the step's screen has no such widget.
    bool PointAtTarget(const GuidanceCfg& cfg);
    void PointAt(Handle<Button> target);
    void PointAt(Handle<Toggle> target);
    Node& CopyTarget(Selectable& target);
    void CopyAgain();
    void FollowTarget();
    /// A step whose target stays out of reach for a while gets out of the way until the target is back.
    void StepAsideWhileOutOfReach(int deltaMs);
    bool IsInReach(const Node& target);
    /// A talk takes every tap, so the only screens that the player can open over it are those that the back key opens
    /// (the settings), and they could not be used while it shows. Screens that the tutorial's presses open, at once or
    /// on a reply, it shows over. Whether the back key was pressed before the talk came up or at it makes no odds.
    void StepAsideWhileCovered();
    void ShowStep(bool shown);

    Handle<Node> _root;
    Handle<Node> _mask;
    const GuidanceCfg* _cfg = nullptr;
    Handle<Selectable> _target;
    int _outOfReachMs = 0;
    int _uiType = 0;
    bool _copyGrey = false;
    Handle<Node> _originRect;
    Handle<Node> _copyRect;
    Handle<Node> _effectRect;
    Vec2 _offset{};
};
