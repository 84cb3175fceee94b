/*
 * Gives a toggle scale feedback for the pointer, and tints a label by a toggle's state. The
 * scaling toggle records its resting scale on waking and returns to it when disabled. The label
 * colouring listens to the toggle's changes.
 */
#include "ui/widgets/UIToggleExtend.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"

UIToggleExtend::UIToggleExtend() {
    usePointerAnim = true;
    lessenMultiple = 1;
    magnifyMultiple = 1.2f;
    pointerTransitionTime = 0.2f;
}

void UIToggleExtend::Describe(Fields& field) {
    Toggle::Describe(field);
    DescribeScaling(field);
}

void UIToggleExtend::OnPointerDown(const PointerEvent& event) {
    Toggle::OnPointerDown(event);
    ShowPress();
}

void UIToggleExtend::OnPointerUp(const PointerEvent& event) {
    Toggle::OnPointerUp(event);
    ShowRelease(true);
}

void UIToggleExtend::Awake() {
    Toggle::Awake();
    RecordScale(GetNode());
}

/// A hidden toggle never hears the pointer leave, and would come back grown.
void UIToggleExtend::OnDisable() {
    Toggle::OnDisable();
    ResetScale();
}

void UIToggleText::Describe(Fields& field) {
    field("toggle", _toggle);
    field("label", _label);
    field("enableColor", _enableColor);
    field("disableColor", _disableColor);
}

void UIToggleText::Awake() {
    if (!_toggle) _toggle = GetNode().GetComponentInParent<Toggle>();
    // Inactive nodes are searched too, so a label that is hidden at this moment is still found.
    if (!_label) _label = GetNode().GetComponentInChildren<Label>(Search::IncludeInactive);
    if (!_toggle) return;
    _toggle->OnValueChanged.Add(this, &UIToggleText::Recolour);
    // Applied once by hand, so the label matches the state the toggle already has before any
    // change is signalled.
    Recolour(_toggle->IsOn());
}

void UIToggleText::Recolour(bool on) const {
    if (_label) _label->Tint = on ? _enableColor : _disableColor;
}
