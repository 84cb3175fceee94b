/*
 * Holds what the concrete groups share: which children take part, how large they count, and how a
 * box becomes a node's anchors, size and position. A subclass measures its members in Extent, to
 * which ContentSize adds the padding, and its Apply hands offsets to Place.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/layout/SizeToContent.h"

void LayoutGroup::Describe(Fields& field) {
    field("spacing", Spacing);
    field("padding", Padding);
    field("align", Align,
          {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
    field("useScale", UseScale);
}

Vec2 LayoutGroup::ContentSize() const {
    const std::vector<Node*> members = Members();
    // Extent is not asked about an empty list: a line would count -1 gaps and a grid would read a
    // missing first member.
    return PaddingSize() + (members.empty() ? Vec2{} : Extent(members));
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActive() && !child->FindComponent<Floating>()) members.push_back(child.get());
    }
    return members;
}

Vec2 LayoutGroup::InnerSize() const { return GetNode().Size() - PaddingSize(); }

Vec2 LayoutGroup::AlignedOffset(Vec2 size) const {
    const int place = static_cast<int>(Align);
    // The enum's order matters: Right is 5, so 5 % 3 = 2 takes all the spare width and 5 / 3 = 1
    // half the spare height.
    return (InnerSize() - size) * Vec2(place % 3, place / 3) / 2.0f;
}

Vec2 LayoutGroup::SizeOf(const Node& member) const { return member.Size() * ScaleOf(member); }

void LayoutGroup::Place(Node& member, Vec2 offset, Vec2 size, glm::bvec2 axes) const {
    // The box's bottom-left corner, with y growing upward: top padding 10, offset 20 and height 50
    // give y = -80.
    const Vec2 corner(Padding.x + offset.x, -Padding.y - offset.y - size.y);
    const auto* fitter = member.FindComponent<SizeToContent>();
    Placement placement = member.GetPlacement();
    for (const int axis : {0, 1}) {
        if (!axes[axis]) continue;
        // A member that fits itself to its content on this axis keeps its size, or the two rules
        // would set it against each other.
        const bool resize = size[axis] != SizeOf(member)[axis] && !(fitter && fitter->IsEnabled() && fitter->Fits(axis));
        placement.AnchorMin[axis] = placement.AnchorMax[axis] = axis == 0 ? 0 : 1;
        // With both anchors on one point SizeDelta is the whole size, so it is written even when
        // nothing is resized.
        placement.SizeDelta[axis] = resize ? size[axis] / ScaleOf(member)[axis] : member.Size()[axis];
        placement.Position[axis] = corner[axis] + size[axis] * placement.Pivot[axis];
    }
    member.SetPlacement(placement);
}

Vec2 LayoutGroup::ScaleOf(const Node& member) const {
    // The floor keeps the division in Place away from zero.
    return UseScale ? glm::max(glm::abs(member.Scale), 0.01f) : Vec2(1);
}
