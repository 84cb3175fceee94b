#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"
#include "engine/core/Singleton.h"

/// The part of the window that shows the game, in design units: always 1080 wide, with the origin at the bottom left.
class Screen : public Singleton<Screen> {
public:
    static constexpr float DesignWidth = 1080;
    /// Below this height the screens no longer fit, so a wider window gets bars at its sides.
    static constexpr float LeastHeight = 1760;
    /// The screens are made for shapes up to 9:23, so a taller window gets bars above and below.
    static constexpr float MostHeight = 2760;

    static Vec2 Size() { return {DesignWidth, Instance()._height}; }
    static float Width() { return DesignWidth; }
    static float Height() { return Instance()._height; }
    /// The whole screen, in design units.
    static Rect Bounds() { return {{}, Size()}; }
    /// Where the game lies in the window, in pixels from the bottom left.
    static Rect Viewport() { return Instance()._viewport; }
    static float PixelsPerUnit() { return Viewport().Width() / DesignWidth; }
    /// From the desktop's points, counted down from the window's top-left corner, to design units. On a dense display
    /// a point is several pixels, so both of the window's heights are needed.
    static Transform FromWindowPoints(float pointHeight, float pixelHeight) {
        const float unitsPerPixel = 1 / PixelsPerUnit();
        const float scale = unitsPerPixel * pixelHeight / std::max(pointHeight, 1.0f);
        const Vec2 topLeft = Vec2(-Viewport().Min.x, pixelHeight - Viewport().Min.y) * unitsPerPixel;
        return Transform::From(topLeft, {scale, -scale}, 0);
    }

    static void Resize(int windowWidth, int windowHeight) {
        const Vec2 window = glm::max(Vec2(windowWidth, windowHeight), 1.0f);
        const float width = std::min(window.x, std::ceil(window.y * DesignWidth / LeastHeight));
        const float height = std::min(window.y, std::floor(width * MostHeight / DesignWidth));
        const Vec2 bars = glm::floor((window - Vec2(width, height)) / 2.0f);
        Instance()._viewport = {bars, bars + Vec2(width, height)};
        Instance()._height = DesignWidth * height / width;
    }

private:
    float _height = 1920;
    Rect _viewport{{0, 0}, {540, 960}};
};
