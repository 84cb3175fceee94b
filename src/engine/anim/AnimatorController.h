#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Geometry.h"

class Node;

/// Something of a node that a curve can drive. One with a single number uses x.
struct AnimatedProperty {
    std::string_view Name;
    Vec2 (*Get)(const Node&);
    void (*Set)(Node&, Vec2);
    bool IsOffset = false;  ///< The curve's values are added to the rest value.

    static const AnimatedProperty* Find(std::string_view name);
};

struct AnimationCurve {
    struct Key {
        float Time;
        Vec2 Value;
    };

    Vec2 At(float time) const;

    std::string Target;  ///< A node's name; empty for the animator's own node.
    const AnimatedProperty* Property = nullptr;
    std::vector<Key> Keys;
    Ease Easing = Ease::InOutSine;
};

struct AnimationState {
    /// Taken when the parameter has the value; without a parameter, when the state reaches its end.
    struct Transition {
        std::string To, Parameter;
        int Value = 0;
    };

    std::string Name, Event;
    int Layer = 0;
    float Length = 0.001f;
    bool IsDefault = false, Loops = false;
    std::vector<AnimationCurve> Curves;
    std::vector<Transition> Transitions;
};

/// The states that an Animator can play, read from an XML asset (docs/assets.md).
struct AnimatorController {
    static constexpr int LayerCount = 2;
    static constexpr int AnyLayer = -1;

    /// Null when there is no such asset, or when it is broken, which is reported.
    static const AnimatorController* Load(std::string_view path);
    /// Throws MarkupError.
    static AnimatorController Parse(std::string_view text, std::string_view fileName);

    const AnimationState* Find(std::string_view name, int layer) const;

    std::vector<AnimationState> States;
};
