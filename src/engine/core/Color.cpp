/*
 * Turns colour text into channels and blends colours. Names are first swapped for their hex
 * digits, so both spellings share one parser.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#FFF"},     {"black", "#000"},   {"clear", "#0000"},    {"red", "#F00"},     {"green", "#008000"},
    {"blue", "#00F"},      {"yellow", "#FF0"},  {"cyan", "#0FF"},      {"magenta", "#F0F"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"grey", "#808080"}, {"gray", "#808080"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, digits] : NamedColors) {
        // Names match by exact case, and no name starts with '#', so a swapped text cannot match
        // again.
        if (text == name) text = digits;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t width = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text has no digits for it.
    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        unsigned level = 0;
        // Stopping short of the full width means a character that is no hex digit.
        if (std::from_chars(digits, digits + width, level, 16).ptr != digits + width) return std::nullopt;
        // "8" gives 8/15 and "80" gives 128/255, so F and FF both reach 1.
        channels[i] = static_cast<float>(level) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Mix(const Color& from, const Color& to, float share) {
    return {std::lerp(from.R, to.R, share), std::lerp(from.G, to.G, share), std::lerp(from.B, to.B, share),
            std::lerp(from.A, to.A, share)};
}
