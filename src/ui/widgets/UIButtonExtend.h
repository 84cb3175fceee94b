#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventTrigger.h"
#include "ui/widgets/ScaleFeedback.h"

/// A button that answers the pointer with its scale. Listeners are given as to UIAction, but all of them add up.
class UIButtonExtend : public Button, public ScaleFeedback {
public:
    void Describe(Fields& field) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void AddDrag(auto* owner, auto listener) { Trigger().On(PointerEventType::Drag).Add(owner, listener); }
    void AddBeginDrag(auto* owner, auto listener) { Trigger().On(PointerEventType::BeginDrag).Add(owner, listener); }
    void AddEndDrag(auto* owner, auto listener) { Trigger().On(PointerEventType::EndDrag).Add(owner, listener); }

    // These run only behind their animation: while it is switched on and the button is interactable.
    void AddOnPointerEnterListen(auto* owner, auto listener) { _pointerEnterAction.Add(owner, listener); }
    void AddOnPointerExitListen(auto* owner, auto listener) { _pointerExitAction.Add(owner, listener); }
    void AddPointClickDown(auto* owner, auto listener) { _pointerDownAction.Add(owner, listener); }
    void AddPointClickUP(auto* owner, auto listener) { _pointerUpAction.Add(owner, listener); }

    /// A release returns to the resting scale even under the pointer.
    bool isClickClose = false;
    /// Shown while the pointer is inside.
    Handle<Node> selectGo;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    EventTrigger& Trigger() const { return *GetNode().GetOrAddComponent<EventTrigger>(); }
    void ShowHoverMark(bool shown) const;

    Signal<const PointerEvent&> _pointerEnterAction, _pointerExitAction, _pointerDownAction, _pointerUpAction;
};

/// Lets presses on the transparent pixels of its image through.
class UIButtonExtendWithAlphaRaycastTest : public UIButtonExtend, public RaycastFilter {
public:
    void Describe(Fields& field) override;
    void OnSelect() override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    bool _alphaRaycastTest = false;
    float _alphaRaycastTestThreshold = 0.009f;
    bool _disableSelectState = true;
};
