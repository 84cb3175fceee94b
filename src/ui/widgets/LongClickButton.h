#pragma once

#include "engine/widgets/Button.h"

/// A button that also tells, once per press, that it has been held for over a second, interactable or not.
/// The click still follows.
class LongClickButton : public Button {
public:
    static constexpr float HoldSeconds = 1;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { ResetTime(); }

    /// Raises the long press at once.
    void Press();
    void ResetTime();

    Signal<> OnLongButtonClick;

private:
    void OnEnable() override { ResetTime(); }
    void Update() override;

    float _time = 0;
    /// The long press has been raised for this press.
    bool _isPressed = false;
    bool _isPointerDown = false;
};
