#pragma once

#include <string>

#include "engine/core/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

/// An engine with an offscreen window of 540 x 960 pixels, so two design units make a pixel.
class DrawingTest : public EngineTest {
protected:
    /// Puts the elements on a new canvas, and gives that.
    static Handle<Node> Show(const std::string& elements) { return Build("<Canvas>" + elements + "</Canvas>"); }

    /// The pixel at a point given in design units from the screen's middle.
    static Pixel At(const Bitmap& shot, Vec2 point) {
        const Vec2 pixel = (point + Screen::Size() / 2.0f) * Screen::PixelsPerUnit();
        return shot.Clamped(pixel.x, pixel.y);
    }

    Window _window{"Test", 540, 960, Window::Kind::Offscreen};
    Renderer _renderer;
};
