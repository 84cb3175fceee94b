/*
 * Opens an OpenGL ES window through SDL and translates SDL's events into calls on Input. The
 * constructor sets up video, window and context in that order, as each needs the one before. After
 * that a frame is PumpEvents, drawing and Present, which swaps the buffers and sleeps to hold the
 * target rate. Data also flows back from Input: its WantedText decides whether SDL's text input
 * runs and where the input method shows its candidates.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/host/Input.h"

namespace {

constexpr int LeastWidth = 270, LeastHeight = 480;
/// How much of the desktop's height a new window may take.
constexpr float LargestDesktopShare = 0.94f;

// Call it straight after the SDL call that failed, since a later SDL call may replace the error
// text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Window* Open(const std::string& title, Vec2 size, Window::Kind kind) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    SDL_Rect desktop;
    if (kind == Window::Kind::OnScreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // One factor for both sides keeps the shape, and the cap of 1 keeps a small window from
        // growing. With 1000 usable units of height, 1080 by 1920 is scaled by 940 / 1920 to about
        // 529 by 940.
        size *= std::min(1.0f, desktop.h * LargestDesktopShare / size.y);
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    if (kind == Window::Kind::OnScreen) SDL_SetWindowMinimumSize(window, LeastWidth, LeastHeight);
    return window;
}

std::optional<EditKey> ToEditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

void PressKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::Instance();
    // While the input method is composing, the keys are its own.
    if (!input.Composition().empty()) return;

    const SDL_Keysym key = event.keysym;
    // A held back key counts once, while editing keys below do repeat, so holding Backspace goes
    // on deleting.
    if ((key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) && !event.repeat) input.PressBack();
    if (const auto editKey = ToEditKey(key.sym)) input.PressKey(*editKey);
    if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        input.Type(pasted.get());
    }
}

}  // namespace

// The hints come before SDL_Init because the video driver is chosen there.
Window::Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Kind::Offscreen) {
        // The override priority beats a driver named in the environment; the default priority used
        // for a visible window lets the environment win.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody pumps an offscreen window's events, so a signal that became one would go unheard.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a window that nobody can see.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, int width, int height, Kind kind)
    : _video(kind),
      _window(Open(title, {width, height}, kind), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("Cannot start OpenGL ES 3");
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current.
    SDL_GL_SetSwapInterval(1);
    FollowSize();
    FollowTextInput();
}

bool Window::PumpEvents() {
    // Text input is adjusted before the events are read, so that they meet the state the last
    // frame asked for.
    FollowTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Dispatch(event);
    }
    return true;
}

bool Window::IsVisible() const {
    return !(SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present() {
    // A hidden window is not swapped, but the wait below still paces the loop.
    if (IsVisible()) SDL_GL_SwapWindow(_window.get());
    const auto frame =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Clock::Instance().TargetFrameRate, 1);
    // At 60 frames a second a frame lasts about 16.7 ms. If the last one was due at 100 ms, the
    // next is due at 116.7 ms. If it is already 130 ms, that becomes the due time: there is no
    // sleep, and lost time is not made up by a burst of short frames.
    _frameDue = std::max(_frameDue + frame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_frameDue);
}

// SDL reports the first finger on a touch screen as a mouse.
void Window::Dispatch(const SDL_Event& event) {
    Input& input = Input::Instance();
    // Worked out anew for each event, as an earlier one in the same queue may have resized the
    // window.
    const Transform toScreen = PointsToScreen();
    switch (event.type) {
        case SDL_MOUSEMOTION: input.MovePointer(toScreen * Vec2(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(toScreen * Vec2(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(toScreen * Vec2(event.button.x, event.button.y));
            // The leave follows the release, so readers of the steps still see the release first.
            if (event.button.which == SDL_TOUCH_MOUSEID) input.LeavePointer();
            break;
        case SDL_MOUSEWHEEL: input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: PressKey(event.key); break;
        case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
        case SDL_TEXTINPUT:
            input.Compose("");
            input.Type(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
            // A drag may go past the window's edge, so leaving counts only while the button is up.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !input.PointerHeld()) input.LeavePointer();
            break;
    }
}

void Window::FollowSize() {
    int width = 0, height = 0;
    // The size in pixels, which on a high-density display is larger than the window's size in
    // points.
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    Screen::Resize(width, height);
}

void Window::FollowTextInput() {
    Input& input = Input::Instance();
    if (!input.WantedText) {
        if (!SDL_IsTextInputActive()) return;
        SDL_StopTextInput();
        // An abandoned composition has to go, or PressKey would keep ignoring the keyboard.
        return input.Compose("");
    }
    const Transform toPoints = PointsToScreen().Inverse();
    // Screen y points up and window y points down, so the top edge comes from Max.y, and the
    // height below turns out positive.
    const glm::ivec2 topLeft = toPoints * Vec2(input.WantedText->Min.x, input.WantedText->Max.y);
    const glm::ivec2 bottomRight = toPoints * Vec2(input.WantedText->Max.x, input.WantedText->Min.y);
    const SDL_Rect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

Transform Window::PointsToScreen() const {
    int height = 0, pixelHeight = 0;
    SDL_GetWindowSize(_window.get(), nullptr, &height);
    SDL_GL_GetDrawableSize(_window.get(), nullptr, &pixelHeight);
    return Screen::FromWindowPoints(static_cast<float>(height), static_cast<float>(pixelHeight));
}
