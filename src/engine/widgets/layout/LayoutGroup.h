#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/widgets/layout/Layout.h"

/// Places its node's shown children, and anchors them to the top-left corner. Switched off, it leaves them there.
class LayoutGroup : public LayoutRule {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    void Describe(Fields& field) override;

    /// What the children need, padding included.
    Vec2 ContentSize() const;

    Vec2 Spacing{};
    /// Left, top, right, bottom.
    Vec4 Padding{};
    Alignment Align = Alignment::TopLeft;
    /// Counts the children at their scaled size. Off by default, since a scale is mostly a passing animation.
    bool UseScale = false;

protected:
    // Offsets here lead rightward and downward from the top-left corner inside the padding.

    virtual Vec2 Extent(const std::vector<Node*>& members) const = 0;

    std::vector<Node*> Members() const;
    Vec2 InnerSize() const;
    /// The offset at which a block of that size is aligned.
    Vec2 AlignedOffset(Vec2 size) const;
    Vec2 SizeOf(const Node& member) const;
    /// Puts a member into a box. An axis that is left out keeps the member's own anchors and size.
    void Place(Node& member, Vec2 offset, Vec2 size, glm::bvec2 axes = {true, true}) const;

private:
    Vec2 ScaleOf(const Node& member) const;
    Vec2 PaddingSize() const { return {Padding.x + Padding.z, Padding.y + Padding.w}; }
};

/// Marks a child that its parent's group leaves alone, such as a badge or a backdrop.
class Floating : public Component {};

/// Marks a child of a row or column that takes the room which the others leave.
class Flexible : public Component {};
