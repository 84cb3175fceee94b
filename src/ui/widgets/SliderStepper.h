/*
 * Turns presses of two buttons into changes of a slider's value: at 3, one button asks for 4 and
 * the other for 2.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

/// Lets two buttons move a slider by one. Screens listen to the slider alone.
class SliderStepper : public Component {
public:
    void Describe(Fields& field) override {
        field("slider", _slider);
        field("addBtn", _addBtn);
        field("recudeBtn", _recudeBtn);
    }

private:
    void Awake() override {
        // The buttons must be bound before Awake, and the slider before the first press.
        _addBtn->OnClick.Add(this, &SliderStepper::OnClickAdd);
        _recudeBtn->OnClick.Add(this, &SliderStepper::OnClickRecude);
    }

    void OnClickAdd() const { _slider->SetValue(_slider->Value() + 1); }
    void OnClickRecude() const { _slider->SetValue(_slider->Value() - 1); }

    Handle<Slider> _slider;
    Handle<Button> _addBtn, _recudeBtn;
};
