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

    static Vec2 Size() { return {DesignWidth, Instance()._height}; }
    static float Width() { return DesignWidth; }
    static float Height() { return Instance()._height; }
    /// The whole screen, in design units.
    static Rect Bounds() { return {{}, Size()}; }
    /// Where the game lies in the window, in pixels from the bottom left.
    static Rect Viewport() { return Instance()._viewport; }
    static float PixelsPerUnit() { return Viewport().Width() / DesignWidth; }

    static void Resize(int windowWidth, int windowHeight) {
        const Vec2 window = glm::max(Vec2(windowWidth, windowHeight), 1.0f);
        const float width = std::min(window.x, std::ceil(window.y * DesignWidth / LeastHeight));
        const float bar = std::floor((window.x - width) / 2);
        Instance()._viewport = {{bar, 0}, {bar + width, window.y}};
        Instance()._height = DesignWidth * window.y / width;
    }

private:
    float _height = 1920;
    Rect _viewport{{0, 0}, {540, 960}};
};
