/*
 * Gives each handler a bit mask of the events it accepts, a visual that presses can hit, and the
 * dispatch from an event type to its hook.
 */
#include "engine/widgets/PointerHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

Vec2 PointerEvent::PointIn(const Node& node) const {
    return node.WorldTransform().Inverse() * Camera::ScreenToWorld(Position);
}

// Adds a HitArea to a node without a visual, so even this const call can change the node.
Visual& PointerHandler::TargetGraphic() const {
    Visual* visual = FirstVisual(GetNode());
    return visual ? *visual : *GetNode().AddComponent<HitArea>();
}

void PointerHandler::Receive(PointerEventType type, const PointerEvent& event) {
    using enum PointerEventType;
    switch (type) {
        case Enter: return OnPointerEnter(event);
        case Exit: return OnPointerExit(event);
        case Down: return OnPointerDown(event);
        case Up: return OnPointerUp(event);
        case Click: return OnPointerClick(event);
        case BeginDrag: return OnBeginDrag(event);
        case Drag: return OnDrag(event);
        case EndDrag: return OnEndDrag(event);
        case Scroll: return OnScroll(event);
        case Select: return OnSelect();
        case UpdateSelected: return OnUpdateSelected();
        case Deselect: return OnDeselect();
    }
}

// Bits are only added, so a derived constructor extends what its base accepts, as Slider adds Drag
// to Selectable's events.
void PointerHandler::Accept(std::initializer_list<PointerEventType> types) {
    for (const PointerEventType type : types) _accepted |= Bit(type);
}

// Overrides must call this, or a visual that is no raycast target may leave the node unpressable.
void PointerHandler::Awake() { TargetGraphic().RaycastTarget = true; }
