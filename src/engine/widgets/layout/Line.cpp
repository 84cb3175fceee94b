/*
 * Serves rows and columns with one code path by indexing vectors with _along and _across. Extent
 * counts the gaps and the fixed sizes along the line, and Apply shares what is left of the inner
 * size among the flexible members.
 */
#include "engine/widgets/layout/Line.h"

#include <algorithm>

#include "engine/scene/Fields.h"

void Line::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("fillWidth", FillWidth);
    field("fillHeight", FillHeight);
}

Vec2 Line::Extent(const std::vector<Node*>& members) const {
    Vec2 extent{};
    extent[_along] = Spacing[_along] * static_cast<float>(std::ssize(members) - 1);
    for (const Node* member : members) {
        const Vec2 size = SizeOf(*member);
        if (!IsFlexible(*member)) extent[_along] += size[_along];
        // A stretched member takes its size from the parent, so counting it would make the content
        // depend on its own container.
        if (!IsStretched(*member)) extent[_across] = std::max(extent[_across], size[_across]);
    }
    return extent;
}

void Line::Apply() {
    const std::vector<Node*> members = Members();
    const Vec2 extent = Extent(members);
    const auto flexible = std::ranges::count_if(members, [this](const Node* member) { return IsFlexible(*member); });
    // With an inner width of 300, spacing 20, one member of 100 and two flexible ones, the extent
    // is 120 and each flexible one gets 180 / 2 = 90. When nothing is left they get 0.
    const float room = std::max(InnerSize()[_along] - extent[_along], 0.0f);

    // Flexible members use up the spare room, so there is none left to align.
    float cursor = flexible > 0 ? 0 : AlignedOffset(extent)[_along];
    for (Node* member : members) {
        Vec2 size = SizeOf(*member);
        if (IsFlexible(*member)) size[_along] = room / static_cast<float>(flexible);
        if (Fills(_across)) size[_across] = InnerSize()[_across];
        Vec2 offset = AlignedOffset(size);
        offset[_along] = cursor;
        glm::bvec2 axes(true);
        // A stretched member keeps its own anchors across the line unless filling overrides them.
        axes[_across] = Fills(_across) || !IsStretched(*member);
        Place(*member, offset, size, axes);
        cursor += size[_along] + Spacing[_along];
    }
}

bool Line::IsFlexible(const Node& member) const { return Fills(_along) || member.FindComponent<Flexible>(); }

bool Line::IsStretched(const Node& member) const {
    return member.GetPlacement().AnchorMin[_across] != member.GetPlacement().AnchorMax[_across];
}
