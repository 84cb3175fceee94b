#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;
union SDL_Event;

/// The game's window with its GL context. It keeps Screen up to date and feeds Input.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen,  ///< Needs no display.
    };

    /// Throws when there is no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height, Kind kind = Kind::OnScreen);

    /// Takes in what has happened since the last call; false once the player has closed the window.
    bool PumpEvents();
    /// False while minimised: drawing can be left out.
    bool IsVisible() const;
    /// Shows what was drawn, and waits until the next frame is due at Clock's target rate.
    void Present();

private:
    /// Video stays open until the window and its context are gone.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    void Dispatch(const SDL_Event& event);
    void FollowSize();
    void FollowTextInput();
    Transform PointsToScreen() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::chrono::steady_clock::time_point _frameDue;
};
