#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/EventTrigger.h"

/// Attaches pointer listeners to any node. A listener is a method of its owner or a function, and takes the
/// PointerEvent or nothing. Each replaces the earlier one of its event; only the exit listeners add up.
class UIAction : public Component {
public:
    void AddPointClick(auto* owner, auto listener) { Cleared(Event::Click).Add(owner, listener); }
    void AddPointClickDown(auto* owner, auto listener) { Cleared(Event::Down).Add(owner, listener); }
    void AddPointClickUP(auto* owner, auto listener) { Cleared(Event::Up).Add(owner, listener); }
    void AddDrag(auto* owner, auto listener) { Cleared(Event::Drag).Add(owner, listener); }
    void AddBeginDrag(auto* owner, auto listener) { Cleared(Event::BeginDrag).Add(owner, listener); }
    void AddEndDrag(auto* owner, auto listener) { Cleared(Event::EndDrag).Add(owner, listener); }
    void AddOnSelectListen(auto* owner, auto listener) { Cleared(Event::Select).Add(owner, listener); }
    void AddUpdateSelectListen(auto* owner, auto listener) { Cleared(Event::UpdateSelected).Add(owner, listener); }
    void AddOnDeSelectListen(auto* owner, auto listener) { Cleared(Event::Deselect).Add(owner, listener); }
    void AddScrollListen(auto* owner, auto listener) { Cleared(Event::Scroll).Add(owner, listener); }
    void AddOnPointerEnterListen(auto* owner, auto listener) { Cleared(Event::Enter).Add(owner, listener); }
    void AddOnPointerExitListen(auto* owner, auto listener) { Listeners(Event::Exit).Add(owner, listener); }

private:
    using Event = PointerEventType;

    Signal<const PointerEvent&>& Listeners(Event type) const {
        return GetNode().GetOrAddComponent<EventTrigger>()->On(type);
    }

    Signal<const PointerEvent&>& Cleared(Event type) const {
        Listeners(type).Clear();
        return Listeners(type);
    }
};
