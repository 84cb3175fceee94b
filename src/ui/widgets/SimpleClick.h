/*
 * Runs one registered action on a click; registering again replaces it.
 */
#pragma once

#include <utility>

#include "engine/core/Action.h"
#include "engine/widgets/PointerHandler.h"

/// Takes clicks and nothing else.
class SimpleClick : public PointerHandler {
public:
    SimpleClick() { Accept({PointerEventType::Click}); }

    void RegistClickEvent(Action callback) { _clickCallback = std::move(callback); }

    void OnPointerClick(const PointerEvent&) override {
        // Calls a copy, so the action may register another one while it runs.
        if (const Action callback = _clickCallback) callback();
    }

private:
    Action _clickCallback;
};
