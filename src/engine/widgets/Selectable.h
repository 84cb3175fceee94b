#pragma once

#include "engine/widgets/PointerHandler.h"

/// The base of the controls. One that is not interactable still stops presses but does nothing; presses on one that
/// is not enabled rise to its ancestors.
class Selectable : public PointerHandler {
public:
    Selectable();

    void Describe(Fields& field) override;

    void OnPointerDown(const PointerEvent&) override { _pressed = Interactable; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnSelect() override { _selected = Interactable; }
    void OnDeselect() override { _selected = false; }

    bool IsPressed() const { return _pressed; }
    bool IsSelected() const { return _selected; }

    bool Interactable = true;

protected:
    void OnDisable() override;

private:
    bool _pressed = false;
    bool _selected = false;
};
