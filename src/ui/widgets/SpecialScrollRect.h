#pragma once

#include <utility>

#include "engine/core/Action.h"
#include "engine/widgets/ScrollView.h"

/// A scroll view that also reports a tap on it, but never a drag.
class SpecialScrollRect : public ScrollView {
public:
    SpecialScrollRect() { Accept({PointerEventType::Click}); }

    void RegistClickEvent(Action callback) { _clickCallback = std::move(callback); }

    void OnPointerClick(const PointerEvent&) override {
        if (const Action callback = _clickCallback; callback && !IsDragging()) callback();
    }

private:
    Action _clickCallback;
};
