#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/EventTrigger.h"

/// Attaches pointer listeners to any node. A listener is a method of its owner or a function, and takes the
/// PointerEvent or nothing. Each replaces the earlier one of its event; only the exit listeners add up.
class UIAction : public Component {
public:
    void AddPointClick(auto* owner, auto listener) { Cleared(Click).Add(owner, listener); }
    void AddPointClickDown(auto* owner, auto listener) { Cleared(Down).Add(owner, listener); }
    void AddPointClickUP(auto* owner, auto listener) { Cleared(Up).Add(owner, listener); }
    void AddDrag(auto* owner, auto listener) { Cleared(Drag).Add(owner, listener); }
    void AddBeginDrag(auto* owner, auto listener) { Cleared(BeginDrag).Add(owner, listener); }
    void AddEndDrag(auto* owner, auto listener) { Cleared(EndDrag).Add(owner, listener); }
    void AddOnSelectListen(auto* owner, auto listener) { Cleared(Select).Add(owner, listener); }
    void AddUpdateSelectListen(auto* owner, auto listener) { Cleared(UpdateSelected).Add(owner, listener); }
    void AddOnDeSelectListen(auto* owner, auto listener) { Cleared(Deselect).Add(owner, listener); }
    void AddScrollListen(auto* owner, auto listener) { Cleared(Scroll).Add(owner, listener); }
    void AddOnPointerEnterListen(auto* owner, auto listener) { Cleared(Enter).Add(owner, listener); }
    void AddOnPointerExitListen(auto* owner, auto listener) { Listeners(Exit).Add(owner, listener); }

private:
    using enum PointerEventType;

    Signal<const PointerEvent&>& Listeners(PointerEventType type) const {
        return GetNode().GetOrAddComponent<EventTrigger>()->On(type);
    }

    Signal<const PointerEvent&>& Cleared(PointerEventType type) const {
        Listeners(type).Clear();
        return Listeners(type);
    }
};
