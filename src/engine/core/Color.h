#pragma once

#include <optional>
#include <string_view>

/// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;
};

Color Mix(const Color& from, const Color& to, float share);
