/*
 * Measures the content, limits it and writes it as the node's size on the fitted axes. Apply
 * stores the measurement in _fitted, and LateUpdate compares against it to notice content that
 * changed without waking the rule.
 */
#include "engine/widgets/layout/SizeToContent.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Visual.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/LayoutGroup.h"

void SizeToContent::Describe(Fields& field) {
    field("fit", Fit, {"width", "height", "both"});
    field("minSize", MinSize);
    field("maxSize", MaxSize);
}

void SizeToContent::Apply() {
    Node& node = GetNode();
    // The part of the size that comes from the anchors. Across a parent 400 wide, anchors 0 and 1
    // span 400, so a wanted width of 300 needs a SizeDelta of -100.
    const Vec2 span = node.Parent()->Size() * (node.GetPlacement().AnchorMax - node.GetPlacement().AnchorMin);
    Vec2 sizeDelta = node.SizeDelta();
    _fitted = ContentSize();
    for (const int axis : {0, 1}) {
        const float size = MaxSize[axis] > 0 ? std::min(_fitted[axis], MaxSize[axis]) : _fitted[axis];
        // The minimum is applied last, so it wins over a smaller maximum.
        if (Fits(axis)) sizeDelta[axis] = std::max(size, MinSize[axis]) - span[axis];
    }
    node.SetSizeDelta(sizeDelta);
}

void SizeToContent::LateUpdate() {
    if (!GetNode().FindComponent<LayoutGroup>() && ContentSize() != _fitted) Invalidate();
}

Vec2 SizeToContent::ContentSize() const {
    const Node& node = GetNode();
    if (const auto* group = node.FindComponent<LayoutGroup>()) return group->ContentSize();
    if (const auto* view = node.FindComponent<ScrollView>()) return view->Content().Size();
    const Visual* visual = FirstVisual(node);
    // When the width is fitted too, the node's present width is itself a result, so the text is
    // measured against the maximum instead.
    return visual ? visual->PreferredSize(Fits(0) ? MaxSize.x : node.Size().x) : node.Size();
}
