/*
 * Defines the node properties that animation curves can drive, each as a name with a getter and a
 * setter. Animator reads the rest value through the getter on entering a state, then writes poses
 * and finally the rest value through the setter.
 */
#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace {

// A CanvasGroup takes precedence over the node's own graphic; null if it has neither.
float* AlphaOf(const Node& node) {
    if (auto* group = node.FindComponent<CanvasGroup>()) return &group->Alpha;
    auto* graphic = node.FindComponent<Graphic>();
    return graphic ? &graphic->Tint.A : nullptr;
}

float* FillOf(const Node& node) {
    auto* image = node.FindComponent<Image>();
    return image ? &image->FillAmount : nullptr;
}

/// A number of one of the node's components. On a node without that component, the curve does nothing.
template <float* (*Locate)(const Node&)>
constexpr AnimatedProperty OfComponent(std::string_view name) {
    // Locate is a template argument, so the lambdas need no captures. Single numbers travel in x.
    return {name, [](const Node& node) { return Vec2(Locate(node) ? *Locate(node) : 0); },
            [](Node& node, Vec2 value) {
                if (float* number = Locate(node)) *number = value.x;
            }};
}

// The final true makes position an offset: a rest of (10, 5) and a curve value of (0, 20) give
// (10, 25). The other properties are replaced by the curve's value.
const AnimatedProperty Properties[] = {
    {"position", [](const Node& node) { return node.AnchoredPosition(); },
     [](Node& node, Vec2 value) { node.SetAnchoredPosition(value); }, true},
    {"scale", [](const Node& node) { return node.Scale; }, [](Node& node, Vec2 value) { node.Scale = value; }},
    {"rotation", [](const Node& node) { return Vec2(node.Rotation); },
     [](Node& node, Vec2 value) { node.Rotation = value.x; }},
    OfComponent<AlphaOf>("alpha"),
    OfComponent<FillOf>("fill"),
};

}  // namespace

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    const auto found = std::ranges::find(Properties, name, &AnimatedProperty::Name);
    return found == std::end(Properties) ? nullptr : found;
}
