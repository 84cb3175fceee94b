#pragma once

#include <map>

#include "engine/core/Signal.h"
#include "engine/widgets/PointerHandler.h"

/// Hands a node's pointer events to listeners. It stops only the events that have been asked for.
class EventTrigger : public PointerHandler {
public:
    Signal<const PointerEvent&>& On(PointerEventType type) {
        Accept({type});
        return _entries[type];
    }

    void Receive(PointerEventType type, const PointerEvent& event) override { On(type).Invoke(event); }

private:
    std::map<PointerEventType, Signal<const PointerEvent&>> _entries;
};
