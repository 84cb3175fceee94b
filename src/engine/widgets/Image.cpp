/*
 * Paints a sprite or a plain colour as one piece or as nine. Paint finds the picture's rectangle,
 * clips it to the node and gives every piece to a FilledPainter, which cuts away what the fill
 * leaves out. The fill is measured over the clipped rectangle, so under Cover an amount of 0.5 is
 * half of what the node shows.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Numbers.h"
#include "engine/render/Painter.h"

namespace {

/// The lines of a nine-slice grid, from the bottom-left corner to the top-right one.
using Grid = std::array<Vec2, 4>;

// Border holds left, top, right and bottom in x, y, z and w. Low is left and bottom, high is right
// and top.
Vec2 LowBorder(const Sprite& sprite) { return {sprite.Border.x, sprite.Border.w}; }
Vec2 HighBorder(const Sprite& sprite) { return {sprite.Border.z, sprite.Border.y}; }

Grid Inset(const Rect& rect, Vec2 low, Vec2 high) { return {rect.Min, rect.Min + low, rect.Max - high, rect.Max}; }

Rect Cell(const Grid& grid, int column, int row) {
    return {{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
}

/// Borders that do not fit shrink alike on both axes, so that round corners stay round.
float BorderScale(const Sprite& sprite, Vec2 size) {
    // The tiny floor avoids a division by zero, and an axis without borders then sets no limit.
    // Borders of 20 + 20 in a width of 30 give 0.75 for both axes.
    const Vec2 room = size / glm::max(LowBorder(sprite) + HighBorder(sprite), 1e-6f);
    return std::min({1.0f, room.x, room.y});
}

/// Paints the part of each piece that the image's fill and fit leave.
class FilledPainter {
public:
    FilledPainter(Painter& painter, const Image& image, const Rect& whole)
        : _painter(painter), _image(image), _kept(whole), _center(whole.Center()), _amount(Clamp01(image.FillAmount)) {
        if (image.Fill == Image::FillMode::Horizontal) _kept.Max = whole.At({_amount, 1});
        if (image.Fill == Image::FillMode::Vertical) _kept.Max = whole.At({1, _amount});
    }

    void Draw(const TextureRegion& region, const Rect& rect, const Rect& uv) const {
        Polygon piece(rect, uv);
        piece.CutTo(_kept);
        if (_image.Fill != Image::FillMode::Radial || _amount == 1) return _painter.Draw(region, piece, _image.Tint);

        // Only a sector of at most half a turn is convex.
        DrawSector(region, piece, 0, std::min(_amount, 0.5f));
        // Empty for amounts up to 0.5. An amount of 0.75 draws 0 to 0.5 above and 0.5 to 0.75
        // here.
        DrawSector(region, piece, 0.5f, _amount);
    }

private:
    /// At right angles to a clock's hand after so many turns, the way it is going.
    static Vec2 Ahead(float turns) {
        // At 0 turns the hand points up and the result is (1, 0), right; at 0.25 it is (0, -1),
        // down.
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return {std::cos(angle), -std::sin(angle)};
    }

    void DrawSector(const TextureRegion& region, Polygon piece, float from, float to) const {
        if (to <= from) return;
        // Keeps what lies ahead of the first hand and behind the second. The piece is a copy, so
        // one sector's cuts do not reach the other's.
        piece.Cut(_center, Ahead(from));
        piece.Cut(_center, -Ahead(to));
        _painter.Draw(region, piece, _image.Tint);
    }

    Painter& _painter;
    const Image& _image;
    Rect _kept;
    Vec2 _center;
    float _amount;
};

}  // namespace

void Image::Describe(Fields& field) {
    Graphic::Describe(field);
    field("sprite", Picture);
    field("overrideSprite", OverridePicture);
    field("fit", Fit, {"stretch", "contain", "cover"});
    field("fill", Fill, {"none", "horizontal", "vertical", "radial"});
    field("amount", FillAmount);
}

void Image::Paint(Painter& painter) const {
    const Rect rect = PictureRect();
    const Rect shown = rect.Intersection(GetNode().LocalRect());
    if (shown.IsEmpty() || !painter.Shows(shown)) return;

    const FilledPainter filled(painter, *this, shown);
    const Sprite* sprite = ShownPicture();
    if (!sprite || !sprite->IsSliced()) {
        const TextureRegion region = painter.Region(sprite, rect.Size());
        return filled.Draw(region, rect, region.UV);
    }

    const float scale = BorderScale(*sprite, rect.Size());
    const TextureRegion region = painter.Region(sprite, sprite->Size * scale);
    const Vec2 uvPerPixel = region.UV.Size() / sprite->Size;
    // Borders are scaled where they are drawn but read whole from the sprite: 16 pixels of a
    // 64-pixel sprite take a quarter of the region's UV at any scale.
    const Grid places = Inset(rect, LowBorder(*sprite) * scale, HighBorder(*sprite) * scale);
    const Grid uvs = Inset(region.UV, LowBorder(*sprite) * uvPerPixel, HighBorder(*sprite) * uvPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) filled.Draw(region, Cell(places, column, row), Cell(uvs, column, row));
    }
}

Vec2 Image::PreferredSize(float) const {
    const Sprite* sprite = ShownPicture();
    if (!sprite) return {};
    // The middle of a sliced sprite can shrink to nothing, so its borders alone ask for room.
    return sprite->IsSliced() ? LowBorder(*sprite) + HighBorder(*sprite) : sprite->Size;
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = ShownPicture()) GetNode().SetSize(sprite->Size);
}

float Image::AlphaAt(Vec2 localPoint) const {
    const Sprite* sprite = ShownPicture();
    if (!sprite) return 1;
    const Rect rect = PictureRect();
    return rect.Contains(localPoint) ? sprite->AlphaAt((localPoint - rect.Min) / rect.Size()) : 0;
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode().LocalRect();
    const Sprite* sprite = ShownPicture();
    if (!sprite || Fit == FitMode::Stretch) return rect;
    const Vec2 scales = rect.Size() / sprite->Size;
    // A 100 x 100 sprite in a 200 x 100 node has scales 2 and 1. Contain takes 1 and leaves 50
    // bare on either side; Cover takes 2 and sticks out by 50 above and below.
    const float scale = Fit == FitMode::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    const Vec2 half = sprite->Size * scale * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}
