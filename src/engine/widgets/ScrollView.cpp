/*
 * Moves the content by setting its anchored position, which Travel limits to the range that leaves
 * no gap in the viewport. Dragging places the content directly, with resistance past an edge,
 * while the wheel only adds to a distance still to go. LateUpdate runs after the layout is
 * flushed: it measures the velocity during a drag, and otherwise either adapts to a new size or
 * glides, springs back and works off the wheel. It then reports a changed position once.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/NamedChild.h"
#include "engine/widgets/layout/Layout.h"

namespace {

constexpr float NotchDistance = 160;
// Exponential decay never reaches zero by itself, so a glide slower than this is stopped.
constexpr float RestSpeed = 20;
/// How far the content can be pulled past an edge, at the very most.
constexpr float LongestPull = 400;

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
// Past an edge a fling is braked twelve times as hard as within the travel.
constexpr float EdgeFriction = 30;
constexpr float SpringBack = 14;
constexpr float WheelEasing = 20;
constexpr float VelocitySmoothing = 25;

/// The share of something that decays in that time.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// How far the content gives when it is pulled that far past an edge.
Vec2 Resist(Vec2 pull) { return pull * LongestPull / (glm::abs(pull) + 2 * LongestPull); }

}  // namespace

ScrollView::ScrollView() {
    using enum PointerEventType;
    Accept({BeginDrag, Drag, EndDrag, Scroll});
}

void ScrollView::Describe(Fields& field) {
    field("content", _content);
    field("horizontal", Horizontal);
    field("vertical", Vertical);
}

// Content that fits has no travel and follows nothing, so the drag can go to a view further out.
// Equal parts of x and y count as vertical.
bool ScrollView::Follows(Vec2 direction) const {
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    return (sideways ? Horizontal : Vertical) && Travel().Size()[sideways ? 0 : 1] > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _dragging = true;
    // Content that is caught while it springs back is held where it is, by undoing the edge's resistance.
    const Vec2 position = Content().AnchoredPosition();
    // The limit of 0.9 keeps the divisor below from reaching zero.
    const Vec2 given = glm::clamp(Overshoot(position), -0.9f * LongestPull, 0.9f * LongestPull);
    // The inverse of Resist: a pull of 400 shows as 400 * 400 / 1200 = 133.3, and 133.3 * 800 /
    // 266.7 gives 400 again.
    const Vec2 pull = given * 2.0f * LongestPull / (LongestPull - glm::abs(given));
    _grip = position - given + pull - event.PointIn(Viewport());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    // Axes is 0 or 1 per axis, so the mix keeps the current position on an axis that does not
    // scroll.
    const Vec2 wanted = glm::mix(Content().AnchoredPosition(), event.PointIn(Viewport()) + _grip, Axes());
    const Vec2 pull = Overshoot(wanted);
    Content().SetAnchoredPosition(wanted - pull + Resist(pull));
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // Most mice have one wheel, so it also turns a view that only scrolls sideways.
    const Vec2 notches = Vertical ? -event.Notches : Vec2(event.Notches.y - event.Notches.x, 0);
    _velocity = {};
    // Turns add up until Glide has worked them off. In a sideways view, a notch toward the player
    // is y = -1 and sends the content 160 to the left.
    _wheelLeft += notches * NotchDistance * Axes();
}

Node& ScrollView::Content() const {
    if (!OrNamedChild(_content, *this, "Content")) _content = GetNode().Child(0);
    if (!_content) throw std::runtime_error(GetNode().Path() + " has nothing to scroll");
    return *_content;
}

Node& ScrollView::Viewport() const { return *Content().Parent(); }

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // Counted back from the highest position, since content at the far right or top of its travel
    // shows its left or bottom end. With a travel 300 high, 75 below the maximum is 0.25, and a
    // pull of 30 past it is -0.1.
    const Vec2 moved = travel.Max - Content().AnchoredPosition();
    return {travel.Width() > 0 ? moved.x / travel.Width() : 0, travel.Height() > 0 ? moved.y / travel.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The travel depends on the content's size, so the layout must be current before a position is
    // derived from it.
    Layout::Rebuild(GetNode());
    StopMovement();
    Content().SetAnchoredPosition(glm::mix(Content().AnchoredPosition(), Travel().At(1.0f - position), Axes()));
}

void ScrollView::Awake() {
    PointerHandler::Awake();
    Viewport().GetOrAddComponent<Clip>();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    Layout::Instance().Flush();
    const float seconds = Clock::UnscaledDeltaTime();
    const Vec2 position = _content->AnchoredPosition();
    const Vec2 travel = Travel().Size();
    // Updated during a drag too, so a resize in that time does not snap the content after the
    // release; Glide springs it back instead.
    const Vec2 lastTravel = std::exchange(_lastTravel, travel);
    if (_dragging) {
        // Content held still pulls the velocity toward zero, so a pause before letting go prevents
        // a fling. At 60 frames per second, each frame takes over about 34% of the new speed.
        if (seconds > 0)
            _velocity = glm::mix(_velocity, (position - _lastPosition) / seconds, Decayed(VelocitySmoothing, seconds));
    } else if (glm::distance(lastTravel, travel) > 0.5f) {
        FollowResize(lastTravel);
    } else {
        Glide(seconds);
    }
    if (_content->AnchoredPosition() == _lastPosition) return;
    // Stored before the listeners run, so a position that one of them sets counts as a new change.
    _lastPosition = _content->AnchoredPosition();
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::FollowResize(Vec2 lastTravel) {
    // A list that has become shorter is simply there; it does not slide in from afar.
    Vec2 position = _content->AnchoredPosition();
    position -= Overshoot(position);
    // A row that was centred while it fitted shows its beginning once it does not.
    if (Horizontal && lastTravel.x == 0 && std::abs(position.x - Travel().Center().x) < 0.5f)
        position.x = Travel().Max.x;
    _content->SetAnchoredPosition(position);
}

void ScrollView::Glide(float seconds) {
    Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    const bool beyondEdge = overshoot != Vec2{};
    _velocity *= 1 - Decayed(beyondEdge ? EdgeFriction : Friction, seconds);
    if (glm::length(_velocity) < RestSpeed) _velocity = {};
    // At 60 frames per second about 21% of the overshoot goes in each frame, 100 becoming 79, and
    // the last half unit at once.
    position -= glm::length(overshoot) < 0.5f ? overshoot : overshoot * Decayed(SpringBack, seconds);

    if (_wheelLeft != Vec2{}) {
        const Vec2 step = glm::length(_wheelLeft) < 1 ? _wheelLeft : _wheelLeft * Decayed(WheelEasing, seconds);
        _wheelLeft -= step;
        // Taking off the overshoot stops the wheel exactly at the edge, so unlike a drag it never
        // pulls beyond.
        position += step - Overshoot(position + step);
    }
    _content->SetAnchoredPosition(position);
}

Rect ScrollView::Travel() const {
    const Node& content = Content();
    const Rect view = Viewport().LocalRect();
    // Without excess both ends of the travel coincide, and content that fits has a single resting
    // place.
    const Vec2 excess = glm::max(content.Size() * glm::abs(content.Scale) - view.Size(), 0.0f);
    const Placement& placement = content.GetPlacement();
    const Vec2 anchorPoint = view.At(glm::mix(placement.AnchorMin, placement.AnchorMax, placement.Pivot));
    // For content 500 high in a view of 300, with pivot and anchors at the top, the excess is 200
    // and the travel runs from 0, where the tops meet, to 200, where the bottoms meet.
    const Vec2 highest = view.At(content.Pivot()) + excess * content.Pivot() - anchorPoint;
    return {highest - excess, highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.Min, travel.Max)) * Axes();
}
