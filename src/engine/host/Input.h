#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Singleton.h"

/// One thing that the finger or the mouse did.
struct PointerInput {
    enum class Kind { Move, Press, Release, Wheel, Leave };

    Kind Type;
    Vec2 Position;
    Vec2 Notches{};
};

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter };

/// One keyboard step: committed text or, when Key is set, an editing key.
struct KeyInput {
    std::string Text;
    std::optional<EditKey> Key;
};

/// What the player did in this frame, whichever device or script it came from. Steps are kept in order, so a press and
/// its release within one frame both count. Points are screen points: design units from the bottom-left corner, y up.
class Input : public Singleton<Input> {
public:
    void MovePointer(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    /// Positive y is the wheel turned away from the player.
    void TurnWheel(Vec2 notches);
    /// The mouse left the window or the finger was lifted: nothing is hovered any more.
    void LeavePointer();
    void PressBack();
    /// Typed, committed by the input method or pasted; UTF-8.
    void Type(std::string text);
    void PressKey(EditKey key);
    /// The input method's unfinished text; empty when there is none.
    void Compose(std::string text);
    void EndFrame();

    Vec2 PointerPosition() const { return _position; }
    bool PointerHeld() const { return _held; }
    /// Where the pointer went down in this frame, if it did.
    std::optional<Vec2> PressedAt() const;
    /// True once for each press of the back key, so that one press cannot run through several screens.
    bool TakeBackPress() { return std::exchange(_backPressed, false); }
    const std::vector<PointerInput>& PointerSteps() const { return _pointerSteps; }
    const std::vector<KeyInput>& KeySteps() const { return _keySteps; }
    const std::string& Composition() const { return _composition; }

    /// Where typing goes while an input field is being edited. The window starts and stops text input by it, and the
    /// input method puts its candidates beside it.
    std::optional<Rect> WantedText;

private:
    std::vector<PointerInput> _pointerSteps;
    std::vector<KeyInput> _keySteps;
    std::string _composition;
    Vec2 _position{};
    bool _held = false;
    bool _backPressed = false;
};
