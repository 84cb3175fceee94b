/*
 * Builds, inverts and applies plane maps held as two axis images and an origin.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <glm/trigonometric.hpp>

Transform Transform::From(Vec2 position, Vec2 scale, float degrees) {
    // Skips the trigonometry, so unturned maps keep exact axes.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    // Adds up both half axes without their signs: a 2 by 2 square turned by 45 degrees reaches
    // about 1.41 each way.
    const Vec2 reach = glm::abs(XAxis * (rect.Width() / 2)) + glm::abs(YAxis * (rect.Height() / 2));
    return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
    Transform inverse;
    if (const float determinant = Determinant(); determinant != 0) {
        inverse.XAxis = Vec2(YAxis.y, -XAxis.y) / determinant;
        inverse.YAxis = Vec2(-YAxis.x, XAxis.x) / determinant;
    }
    // Uses the inverted axes, so they must be set first.
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}
