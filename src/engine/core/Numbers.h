#pragma once

#include <cmath>
#include <concepts>
#include <limits>

/// Cuts the fraction off. A value out of range gives the nearest end, and not-a-number gives 0.
template <std::integral To = int, std::floating_point From>
To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

/// A sum out of range gives the nearest end.
template <std::signed_integral T>
T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::floating_point T>
T RoundHalfToEven(T value) {
    return std::nearbyint(value);
}

inline int FloorToInt(float value) { return Saturate(std::floor(value)); }
inline int CeilToInt(float value) { return Saturate(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return Saturate(RoundHalfToEven(value)); }

/// Unlike std::clamp it is defined for inverted bounds: the lower one wins.
template <class T>
T Clamp(T value, T low, T high) {
    return value < low || high < low ? low : high < value ? high : value;
}

inline float Clamp01(float value) { return value > 0 ? Clamp(value, 0.0f, 1.0f) : 0.0f; }

/// How full a bar is, from 0 to 1; empty when there is nothing to fill.
template <class Part, class Whole>
float Fraction(Part part, Whole whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0.0f;
}
