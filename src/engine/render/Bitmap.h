#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Geometry.h"

/// Colour multiplied by alpha, so that filtering never drags the colour of clear pixels into an edge.
struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, from the bottom row up.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : Width(width), Height(height), Pixels(width * height, fill) {}

    /// These three throw when the PNG file cannot be read or written.
    static Vec2 SizeOf(const std::filesystem::path& file);
    static Bitmap Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    /// Beyond an edge, the edge's pixels go on.
    Pixel Clamped(int x, int y) const;
    bool IsOpaque() const;

    Bitmap Halved() const;
    /// One pixel larger on every side, with the edges repeated.
    Bitmap Extruded() const;

    int Width = 0, Height = 0;
    std::vector<Pixel> Pixels;
};
