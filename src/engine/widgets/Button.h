/*
 * Turns a pointer click into OnClick, but only while Interactable is set.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

class Button : public Selectable {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (Interactable) OnClick.Invoke();
    }

    Signal<> OnClick;
};
