#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace {

float Mix(float from, float to, float share) { return std::lerp(from, to, share); }
Vec2 Mix(Vec2 from, Vec2 to, float share) { return {Mix(from.x, to.x, share), Mix(from.y, to.y, share)}; }

/// The start value is read at the first step, so that a step of a sequence goes on from where the one before ended.
template <class T, class Value, class Get, class Set>
Tween& Change(T* target, Value to, float seconds, Get get, Set set) {
    if (!target) throw std::logic_error("a tween needs a target");
    return Tween::Run(target, seconds, [=, from = std::optional<Value>()](float share) mutable {
        if (!from) from = std::invoke(get, *target);
        std::invoke(set, *target, Mix(*from, to, share));
    });
}

template <class T, class Value, class Field>
Tween& Change(T* target, Value to, float seconds, Field field) {
    return Change(target, to, seconds, field, [field](T& object, Value value) { std::invoke(field, object) = value; });
}

}  // namespace

Tween& Tween::Scale(Node* node, Vec2 to, float seconds) { return Change(node, to, seconds, &Node::Scale); }

Tween& Tween::MoveAnchored(Node* node, Vec2 to, float seconds) {
    return Change(node, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween& Tween::MoveLocal(Node* node, Vec2 to, float seconds) {
    return Change(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween& Tween::MoveWorld(Node* node, Vec2 to, float seconds) {
    return Change(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween& Tween::Fade(CanvasGroup* group, float alpha, float seconds) {
    return Change(group, alpha, seconds, &CanvasGroup::Alpha);
}

Tween& Tween::Fade(Graphic* graphic, float alpha, float seconds) {
    return Change(graphic, alpha, seconds, [](Graphic& faded) -> float& { return faded.Tint.A; });
}

Tween& Tween::Tint(Graphic* graphic, Color to, float seconds) { return Change(graphic, to, seconds, &Graphic::Tint); }

Tween& Tween::Fill(Image* image, float amount, float seconds) {
    return Change(image, amount, seconds, &Image::FillAmount);
}

Tween& Tween::Shake(Node* node, float strength, float seconds, int jolts, float randomness) {
    // The offsets that it passes through, evenly in time, from rest back to rest: each jolt swings back the other way,
    // give or take the randomness, and is weaker than the one before.
    std::vector<Vec2> path(1);
    float degrees = Random::Range(0.f, 360.f);
    for (int jolt = 0; jolt < jolts; ++jolt) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float fade = 1 - static_cast<float>(jolt) / static_cast<float>(jolts);
        path.push_back(strength * fade * Vec2(std::cos(radians), std::sin(radians)));
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    path.emplace_back();
    // Only the change of the offset is applied, so shakes may overlap and the node may move meanwhile.
    const auto setOffset = [node = Handle(node), applied = std::make_shared<Vec2>()](Vec2 offset) {
        node->SetAnchoredPosition(node->AnchoredPosition() - std::exchange(*applied, offset) + offset);
    };
    Tween& shake = Run(node, seconds, [=](float share) {
        const float at = share * static_cast<float>(path.size() - 1);
        const std::size_t leg = std::min(static_cast<std::size_t>(std::max(at, 0.f)), path.size() - 2);
        setOffset(Mix(path[leg], path[leg + 1], at - static_cast<float>(leg)));
    });
    shake._onKill = [=] { setOffset({}); };
    return shake.SetEase(Ease::Linear);
}
