#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

/// Write Vec2{} for zero: like a float, a plain `Vec2 v;` is not initialised.
using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

/// An upright rectangle; y points up.
struct Rect {
    Vec2 Min{}, Max{};

    static Rect Everywhere() { return {Vec2(-1e30f), Vec2(1e30f)}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    /// (0, 0) is the bottom-left corner and (1, 1) the top-right one.
    Vec2 At(Vec2 share) const { return Min + Size() * share; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 XAxis{1, 0}, YAxis{0, 1}, Origin{};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, Vec2 scale, float degrees);

    Vec2 Direction(Vec2 v) const { return {XAxis.x * v.x + YAxis.x * v.y, XAxis.y * v.x + YAxis.y * v.y}; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + Origin; }
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.XAxis), Direction(inner.YAxis), *this * inner.Origin};
    }
    /// The upright bounds of the rectangle's image.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return XAxis.x * YAxis.y - XAxis.y * YAxis.x; }
    /// A map that has collapsed (scale 0) only gets its move undone.
    Transform Inverse() const;
};
