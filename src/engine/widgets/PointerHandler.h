#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Geometry.h"
#include "engine/scene/Visual.h"

enum class PointerEventType {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    UpdateSelected,
    Deselect
};

/// The pointer at the moment of an event, in screen points.
struct PointerEvent {
    Vec2 Position{};
    /// How far it has moved since the previous event.
    Vec2 Delta{};
    /// Positive y is the wheel turned away from the player.
    Vec2 Notches{};

    /// The position in a node's own space.
    Vec2 PointIn(const Node& node) const;
};

/// A component that hears pointer events. An event goes to the node that was hit or else to its nearest ancestor with
/// a running handler for it. The node that gets a press also gets its release and its click.
///
/// A handler makes its own node's rectangle pressable, so no backing image is needed.
class PointerHandler : public Component {
public:
    bool Handles(PointerEventType type) const { return (_accepted & Bit(type)) != 0; }
    /// Of nested handlers, the nearest that follows the direction of a drag or a wheel turn gets it.
    virtual bool Follows(Vec2 /*direction*/) const { return true; }
    /// The visual that presses hit: the node's first (`FirstVisual`), or else an invisible one.
    Visual& TargetGraphic() const;

    /// Calls the hook for that event.
    virtual void Receive(PointerEventType type, const PointerEvent& event);

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// A drag cancels the click, unless this node is the one being dragged: then it comes just before OnEndDrag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The pointer went down on the node or a descendant, so a drag may follow.
    virtual void OnPrepareDrag() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    /// A node is selected from a press on it until a press elsewhere.
    virtual void OnSelect() {}
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}

protected:
    /// Adds to the events that stop at this node.
    void Accept(std::initializer_list<PointerEventType> types);
    void Awake() override;

private:
    static uint32_t Bit(PointerEventType type) { return 1u << static_cast<int>(type); }

    uint32_t _accepted = 0;
};

/// A rectangle that stops presses and draws nothing.
class HitArea : public Visual {
public:
    HitArea() { RaycastTarget = true; }
};

/// Lets a component refuse presses on its node and on that node's descendants.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};
