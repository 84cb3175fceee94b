#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Singleton.h"
#include "engine/render/Bitmap.h"

/// One glyph at one size. Lengths are in 64ths of a pixel.
struct GlyphStyle {
    static constexpr float UnitsPerPixel = 64;

    uint32_t Index = 0;
    int Size = 0;
    int Outline = 0;  ///< Above 0, the glyph grown by so much.
    bool Bold = false;

    bool operator==(const GlyphStyle&) const = default;
};

/// The game's typeface: the asset Fonts/Main.otf if there is one, else the system's bold simplified Chinese face.
/// Without a usable file, text keeps its place but shows nothing.
class Font : public Singleton<Font> {
public:
    struct Metrics {
        uint32_t Glyph = 0;
        float Advance = 0;  ///< In font sizes.
        bool HasInk = false;
    };

    struct Raster {
        Bitmap Pixels;
        Vec2 Corner{};  ///< The bottom-left one, in pixels from the pen.
    };

    Font();
    ~Font() override;

    /// Reports a fault once for each character that the face lacks: text ought to show.
    const Metrics& Measure(char32_t code);
    /// White, with a clear rim.
    Raster Rasterize(const GlyphStyle& style);

private:
    struct Face;

    Metrics LookUp(char32_t code) const;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Metrics> _metrics;
};
