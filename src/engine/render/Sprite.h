#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Fields.h"

/// A picture from the assets. Loading reads only its size; the pixels are decoded when it is first drawn.
class Sprite {
public:
    static constexpr float PixelsPerUnit = 100;
    /// The texture coordinates (left, bottom, right, top) that a material sees: there a sprite is never in an atlas.
    static constexpr Vec4 UVRect{0, 0, 1, 1};

    /// The same path always gives the same sprite. An empty path gives null; so does a missing file, as a fault.
    static const Sprite* Load(std::string_view path);

    Sprite(std::string_view path, std::filesystem::path file);

    /// The last step of the path.
    std::string Name() const { return Path.substr(Path.rfind('/') + 1); }
    Vec2 WorldSize() const { return Size / PixelsPerUnit; }
    bool IsSliced() const { return Border != Vec4{}; }

    /// A damaged file is reported as a fault and gives one clear pixel.
    Bitmap Decode() const;
    /// The bilinear sample at a point from (0, 0), the bottom-left corner, to (1, 1).
    float AlphaAt(Vec2 share) const;

    std::string Path;
    Vec2 Size{};    ///< In pixels, which on a canvas are design units.
    Vec4 Border{};  ///< The nine-slice borders: left, top, right, bottom.

private:
    std::filesystem::path _file;
    mutable std::optional<Bitmap> _readBack;
};

template <>
struct FieldType<const Sprite*> {
    static const Sprite* Parse(std::string_view text, const Node&) { return Sprite::Load(text); }
};
