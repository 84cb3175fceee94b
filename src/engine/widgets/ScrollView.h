#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/PointerHandler.h"

/// Moves its descendant "Content" (else its first child) by drag and wheel within that node's parent, the viewport,
/// which also cuts it off. Content that is smaller than the viewport rests where its pivot says.
class ScrollView : public PointerHandler {
public:
    ScrollView();

    void Describe(Fields& field) override;
    bool Follows(Vec2 direction) const override;
    void OnPrepareDrag() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnScroll(const PointerEvent& event) override;

    /// Both throw when the view has no content.
    Node& Content() const;
    Node& Viewport() const;

    /// 0 is the left or bottom end, 1 the right or top end. Content that fits is at (0, 1).
    Vec2 NormalizedPosition() const;
    /// Lays the content out first. An axis that does not scroll stays as it is.
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }
    void StopMovement() { _velocity = _wheelLeft = {}; }
    bool IsDragging() const { return _dragging; }

    bool Horizontal = false;
    bool Vertical = true;
    /// The normalized position, once in each frame in which the content has moved.
    Signal<Vec2> OnValueChanged;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void FollowResize(Vec2 lastTravel);
    void Glide(float seconds);
    /// 1 on the axes that scroll, else 0.
    Vec2 Axes() const { return {Horizontal, Vertical}; }
    /// The anchored positions at which the content leaves no gap.
    Rect Travel() const;
    /// How far a position lies beyond the travel.
    Vec2 Overshoot(Vec2 position) const;

    mutable Handle<Node> _content;
    bool _dragging = false;
    /// From the pointer to where the content would be if no edge held it back.
    Vec2 _grip{};
    Vec2 _velocity{};
    Vec2 _wheelLeft{};
    Vec2 _lastPosition{};
    Vec2 _lastTravel{};
};
