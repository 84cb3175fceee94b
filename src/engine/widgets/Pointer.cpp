/*
 * Replays the frame's pointer steps in order and turns them into events for scene nodes. Each step
 * is hit tested, updates the hovered chain, and then starts, continues or ends a gesture or turns
 * the wheel. A press picks its receiver and the selected node at once, while the receiver of a
 * drag is chosen only when the pointer has strayed far enough. Listeners may call back in or
 * change the scene, so the selection and the hovered chain are stored before their events go out.
 */
#include "engine/widgets/Pointer.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

using enum PointerEventType;

namespace {

/// The nearest node, from this one upward, with a running component of class T that passes the test.
template <class T = PointerHandler, class Test>
Node* Nearest(Node* node, Test test) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            // The cast starts from the component, so T may be an interface outside the Component
            // hierarchy, as RaycastFilter is.
            T* candidate = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr;
            if (candidate && test(*candidate)) return node;
        }
    }
    return nullptr;
}

template <class... Types>
auto HandlesAny(Types... types) {
    return [=](const PointerHandler& handler) { return (handler.Handles(types) || ...); };
}

Node* PressHandler(Node* hit) { return Nearest(hit, HandlesAny(Down, Up, Click)); }

/// So that a strip that scrolls sideways does not hold up the list it lies in.
template <class Test>
Node* NearestFollowing(Node* hit, Vec2 direction, Test handles) {
    // A handler farther up that follows the direction beats a nearer one that does not. Only when
    // none follows does the nearest get the event after all.
    Node* follower =
        Nearest(hit, [&](const PointerHandler& handler) { return handles(handler) && handler.Follows(direction); });
    return follower ? follower : Nearest(hit, handles);
}

bool Covers(const PlacedVisual& placed, Vec2 worldPoint) {
    if (!placed.Content->RaycastTarget || !placed.BlocksRaycasts || !placed.ClipRect.Contains(worldPoint)) return false;
    // A node scaled to zero on an axis has no inverse transform, so it cannot be hit.
    return placed.ToWorld.Determinant() != 0 &&
           placed.Content->GetNode().LocalRect().Contains(placed.ToWorld.Inverse() * worldPoint);
}

}  // namespace

void Pointer::Update() {
    // A copy, since a listener may feed more input.
    for (const PointerInput& step : std::vector(Input::Instance().PointerSteps())) Take(step);
    // Sent once per update after all the steps, even in a frame without input.
    Send(_selected, UpdateSelected);
}

Handle<Node> Pointer::HitTest(Vec2 point) {
    if (!Screen::Bounds().Contains(point)) return nullptr;
    const Vec2 worldPoint = Camera::ScreenToWorld(point);
    const auto refuses = [&](const RaycastFilter& filter) { return !filter.IsRaycastLocationValid(point); };
    CollectVisuals(_visuals);
    // The reverse walk meets the foremost visual first. One that a filter on its node or an
    // ancestor refuses lets the press through to what lies behind it.
    for (const PlacedVisual& placed : _visuals | std::views::reverse) {
        Node* node = &placed.Content->GetNode();
        if (Covers(placed, worldPoint) && !Nearest<RaycastFilter>(node, refuses)) return node;
    }
    return nullptr;
}

Handle<Node> Pointer::PressTarget(Vec2 point) { return PressHandler(HitTest(point)); }

void Pointer::Select(Node* node) {
    if (node == _selected) return;
    const Handle<Node> chosen = node;
    Send(std::exchange(_selected, chosen), Deselect);
    // Being deselected, the old node may have chosen yet another.
    if (_selected.Get() == chosen.Get()) Send(chosen, PointerEventType::Select);
}

void Pointer::Take(const PointerInput& step) {
    using Kind = PointerInput::Kind;
    // The new event is built before it is assigned, so the position subtracted here is still the
    // previous one.
    _event = {.Position = step.Position, .Delta = step.Position - _event.Position, .Notches = step.Notches};
    const Handle<Node> hit = step.Type == Kind::Leave ? nullptr : HitTest(step.Position);
    Hover(hit);
    if (step.Type == Kind::Press) return Press(hit);
    // Comes before the release, so a press at (0, 0) that is released at (30, 0) with no step
    // between still becomes a drag first.
    if (_gesture && _event.Delta != Vec2{}) ContinueGesture();
    if (step.Type == Kind::Release) Release(hit);
    if (step.Type == Kind::Wheel) Send(NearestFollowing(hit, step.Notches, HandlesAny(Scroll)), Scroll);
}

void Pointer::Hover(Node* hit) {
    std::vector<Handle<Node>> hovered;
    for (Node* node = hit; node; node = node->Parent()) hovered.emplace_back(node);
    const auto before = std::exchange(_hovered, hovered);
    // Nodes in both chains hear nothing: moving from one child to its sibling leaves their parent
    // entered.
    for (const Handle<Node>& node : before) {
        if (!Contains(hovered, node.Get())) Send(node, Exit);
    }
    for (const Handle<Node>& node : hovered) {
        if (!Contains(before, node.Get())) Send(node, Enter);
    }
}

void Pointer::Press(Node* hit) {
    EndGesture(false);  // in case the last release never arrived
    const Handle<Node> pressed = PressHandler(hit);
    _gesture = Gesture{.Start = _event.Position, .Hit = hit, .Pressed = pressed};
    // The whole chain is told, not just the pressed node, so a gliding ScrollView stops even when
    // the press goes to a button inside it.
    for (Node* node = hit; node; node = node->Parent()) {
        for (const auto& handler : node->GetComponents<PointerHandler>()) handler->OnPrepareDrag();
    }
    Select(Nearest(hit, HandlesAny(PointerEventType::Select, UpdateSelected, Deselect)));
    Send(pressed, Down);
}

void Pointer::ContinueGesture() {
    if (!_gesture->Strayed && glm::distance(_event.Position, _gesture->Start) > DragThreshold) BeginDrag();
    Send(_gesture->Dragged, Drag);
}

void Pointer::BeginDrag() {
    Gesture& gesture = *_gesture;
    const auto handlesDrag = HandlesAny(PointerEventType::BeginDrag, Drag, EndDrag);
    gesture.Strayed = true;
    gesture.Dragged = NearestFollowing(gesture.Hit, _event.Position - gesture.Start, handlesDrag);
    if (!gesture.Dragged) return;
    // With Pressed cleared, the release sends it neither a second Up nor a Click. A node that
    // takes both press and drag stays pressed and can still be clicked.
    if (gesture.Pressed.Get() != gesture.Dragged.Get()) Send(std::exchange(gesture.Pressed, nullptr), Up);

    // The drag begins where the pointer was, so that this very move already counts.
    const PointerEvent now = std::exchange(_event, {.Position = _event.Position - _event.Delta});
    // With a press at x = 100 and moves to 115 and 125, BeginDrag carries position 115 and no
    // delta, and the Drag after it carries 125 and a delta of 10.
    Send(gesture.Dragged, PointerEventType::BeginDrag);
    _event = now;
}

void Pointer::Release(Node* hit) {
    // A button shrinks while it is pressed, so a press near its edge that stays put counts wherever it ends.
    EndGesture(_gesture && (!_gesture->Strayed || PressHandler(hit) == _gesture->Pressed));
}

void Pointer::EndGesture(bool clicked) {
    if (!_gesture) return;
    // Taken out first, so a listener that leads back here finds no gesture and nothing is sent
    // twice.
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    Send(gesture.Pressed, Up);
    if (clicked) Send(gesture.Pressed, Click);
    Send(gesture.Dragged, EndDrag);
}

void Pointer::Send(Node* node, PointerEventType type) {
    if (!node) return;
    for (const Handle<PointerHandler>& handler : node->GetComponents<PointerHandler>()) {
        // Checked anew for each handler, since the hook of an earlier one may have destroyed or
        // disabled it.
        if (!handler || !handler->IsRunning() || !handler->Handles(type)) continue;
        Guard("a pointer event", [&] { handler->Receive(type, _event); });
    }
}
