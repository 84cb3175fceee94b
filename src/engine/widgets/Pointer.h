#pragma once

#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/widgets/PointerHandler.h"

struct PointerInput;

/// Turns the frame's pointer input into events for the nodes under it. Points are screen points.
class Pointer : public Singleton<Pointer> {
public:
    /// A press that strays further than this becomes a drag.
    static constexpr float DragThreshold = 20;

    void Update();

    /// The node of the foremost visual that stops a press there.
    Handle<Node> HitTest(Vec2 point);
    /// The node that a press there would go to, with its release and its click.
    Handle<Node> PressTarget(Vec2 point);

    Handle<Node> Selected() const { return _selected; }
    /// Null selects nothing.
    void Select(Node* node);

private:
    /// From a press to its release.
    struct Gesture {
        Vec2 Start{};
        Handle<Node> Hit, Pressed, Dragged;
        bool Strayed = false;
    };

    void Take(const PointerInput& step);
    void Hover(Node* hit);
    void Press(Node* hit);
    void ContinueGesture();
    void BeginDrag();
    void Release(Node* hit);
    void EndGesture(bool clicked);
    void Send(Node* node, PointerEventType type);

    PointerEvent _event;
    std::optional<Gesture> _gesture;
    /// The hit node and its ancestors.
    std::vector<Handle<Node>> _hovered;
    Handle<Node> _selected;
    /// Kept only for its memory.
    std::vector<PlacedVisual> _visuals;
};
