/*
 * Flattens the node tree into a list of things to draw or hit. The walk is depth first and hands
 * its PlacedVisual down by value, so transform, clip, alpha and order build up along a branch
 * without reaching its siblings. The stable sort at the end keeps tree order among equal sort
 * orders, parents before children.
 */
#include "engine/scene/Visual.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace {

/// Children may stick out of their parent (a badge, a caption), so a node gets its own size as a margin.
bool IsFarOutside(const Node& node, const PlacedVisual& placed) {
    if (placed.ClipRect == Rect::Everywhere()) return false;
    const Rect bounds = placed.ToWorld.Bounds(node.LocalRect());
    const Vec2 margin = bounds.Size();
    // A node at 130 to 150 grows to 110 to 170 and misses a clip ending at 100, while one at 110
    // to 130 grows down to 90 and stays. Empty bounds never count as far, so the children of a
    // node without size are still visited.
    return !bounds.IsEmpty() && Rect{bounds.Min - margin, bounds.Max + margin}.Intersection(placed.ClipRect).IsEmpty();
}

void Collect(const Node& node, PlacedVisual placed, std::vector<PlacedVisual>& visuals) {
    placed.ToWorld = placed.ToWorld * node.LocalTransform();
    if (IsFarOutside(node, placed)) return;
    placed.SortOrder = node.SortOrder.value_or(placed.SortOrder);

    bool clips = false;
    // Groups are gathered before any visual is added, so a group also affects visuals that come
    // before it on the same node.
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        const std::type_info& type = typeid(*component);
        clips |= type == typeid(Clip);
        if (type != typeid(CanvasGroup)) continue;
        const auto& group = static_cast<const CanvasGroup&>(*component);
        placed.Alpha *= group.Alpha;
        placed.BlocksRaycasts &= group.BlocksRaycasts;
    }
    for (const auto& component : node.Components()) {
        placed.Content = component->IsRunning() ? dynamic_cast<Visual*>(component.get()) : nullptr;
        if (placed.Content) visuals.push_back(placed);
    }

    // Narrowed only after the node's own visuals are in the list, so a clip cuts children but not
    // its own node.
    if (clips) placed.ClipRect = placed.ClipRect.Intersection(placed.ToWorld.Bounds(node.LocalRect()));
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Collect(*child, placed, visuals);
    }
}

}  // namespace

void CanvasGroup::Describe(Fields& field) {
    field("alpha", Alpha);
    field("blocksRaycasts", BlocksRaycasts);
}

void Cover::Describe(Fields& field) {
    field("floor", Floor);
    field("radius", Radius);
}

Visual* FirstVisual(const Node& node) {
    for (const auto& component : node.Components()) {
        auto* visual = dynamic_cast<Visual*>(component.get());
        // Components that are not running count here, unlike in Collect.
        if (visual && typeid(*visual) != typeid(Cover)) return visual;
    }
    return nullptr;
}

void CollectVisuals(std::vector<PlacedVisual>& visuals) {
    visuals.clear();
    Collect(Scene::Root(), {}, visuals);
    std::ranges::stable_sort(visuals, {}, &PlacedVisual::SortOrder);
}
