/*
 * Turns a press or drag into a value between the limits and shows it through the anchors of the
 * handle and fill. Every change of value or limits goes through SetValue, which redraws before it
 * notifies.
 */
#include "engine/widgets/Slider.h"

#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/NamedChild.h"

namespace {

void AnchorBetween(Node& node, float left, float right) {
    const Placement& placement = node.GetPlacement();
    node.SetAnchors({left, placement.AnchorMin.y}, {right, placement.AnchorMax.y});
}

}  // namespace

Slider::Slider() { Accept({PointerEventType::Drag}); }

void Slider::Describe(Fields& field) {
    Selectable::Describe(field);
    field("min", _min);
    field("max", _max);
    field("value", _value);
    field("wholeNumbers", WholeNumbers);
    field("fill", _fill);
    field("handle", _handle);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Interactable) return;
    // Measured along the handle's parent, where its anchors apply. At 50 of 200 units with limits
    // 0 and 10, the value is 2.5, or 2 with WholeNumbers.
    const Node& track = _handle ? *_handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    SetValue(std::lerp(_min, _max, Fraction(event.PointIn(track).x - rect.Min.x, rect.Width())));
}

void Slider::SetValue(float value) {
    // Clamping comes after rounding, so a fractional limit wins: with a maximum of 2.5, 3 becomes
    // 2.5.
    value = Clamp(WholeNumbers ? RoundHalfToEven(value) : value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    // Needed even for an unchanged value, since a new limit moves its share.
    ShowValue();
    if (changed) OnValueChanged.Invoke(value);
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

// A fill that had no room before its layout ran has some now.
void Slider::OnRectChanged() {
    if (IsRunning()) ShowValue();
}

void Slider::ShowValue() {
    const float share = Fraction(_value - _min, _max - _min);
    if (OrNamedChild(_handle, *this, "Handle")) AnchorBetween(*_handle, share, share);
    if (!OrNamedChild(_fill, *this, "Fill")) return;
    AnchorBetween(*_fill, 0, share);
    _fill->SetActive(share > 0 && _fill->Size().x >= 0);
}
