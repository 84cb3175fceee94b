#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

/// Draws the scene through the main camera. Make it after the Window, whose GL context it needs to the end.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void Draw() {
        Prepare();
        Submit();
    }

    /// The first half of Draw: turns the scene into batches.
    void Prepare();
    /// The second half: hands them to GL.
    void Submit();
    /// Waits until GL has drawn all that was submitted.
    void Finish();

    /// Of the latest frame.
    int DrawCalls() const;
    /// Draws a frame and reads the game's part of the window back.
    Bitmap Screenshot();
    /// Draws a frame and reads back the given pixels of the window, counted from its bottom left: bars included.
    Bitmap Screenshot(const Rect& pixels);

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> _pipeline;
};
