#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

/// A value between two limits, from left to right. The descendant "Fill" covers that share of its parent, and
/// "Handle" rides along its own parent. When it is not interactable, it is a progress bar.
class Slider : public Selectable {
public:
    Slider();

    void Describe(Fields& field) override;
    bool Follows(Vec2) const override { return Interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return _value; }
    /// Keeps within the limits, and raises OnValueChanged only on a change. So do the limits' setters.
    void SetValue(float value);
    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);

    bool WholeNumbers = false;
    Signal<float> OnValueChanged;

protected:
    void OnEnable() override { ShowValue(); }
    void OnRectChanged() override;

private:
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Handle<Node> _fill, _handle;
};
