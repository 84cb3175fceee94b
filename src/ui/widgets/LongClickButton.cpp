/*
 * Times how long the pointer stays down and raises the long press once; releasing or leaving the
 * button starts over.
 */
#include "ui/widgets/LongClickButton.h"

#include "engine/core/Clock.h"

void LongClickButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    ResetTime();
    // Set after ResetTime, which clears this flag; the other way round no hold would be timed.
    _isPointerDown = true;
}

void LongClickButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    ResetTime();
}

void LongClickButton::Press() {
    _isPressed = true;
    OnLongButtonClick.Invoke();
}

void LongClickButton::ResetTime() {
    _time = 0;
    _isPressed = _isPointerDown = false;
}

void LongClickButton::Update() {
    if (!_isPointerDown || _isPressed) return;
    _time += Clock::DeltaTime();
    if (_time > HoldSeconds) Press();
}
