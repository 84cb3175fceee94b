/*
 * Turns gestures into calls on the shared Input and steps the game after them, so that a frame
 * runs between a press and its release. Taps, holds and drags all end in Lift, which also takes
 * the pointer away.
 */
#include "drive/Finger.h"

#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Pointer.h"

void Finger::Hold(Vec2 point, double seconds) {
    Input::Instance().Press(point);
    _game.Step();
    _game.Run(seconds);
    Lift(point);
}

void Finger::Drag(Vec2 from, Vec2 way) {
    constexpr int Moves = 12;
    Input::Instance().Press(from);
    // Each step runs before the next move, so the first frame sees the press at `from`. Move 3 is
    // a quarter of the way, and move 12 lands on `from + way`.
    for (int move = 1; move <= Moves; ++move) {
        _game.Step();
        Input::Instance().MovePointer(from + way * (static_cast<float>(move) / Moves));
    }
    _game.Run(0.3);
    Lift(from + way);
}

void Finger::Wheel(Vec2 point, float notches) {
    Input::Instance().MovePointer(point);
    Input::Instance().TurnWheel({0, notches});
    _game.Step();
}

void Finger::Type(Vec2 point, const std::string& text) {
    Tap(point);
    const Handle<Node> selected = Pointer::Instance().Selected();
    const InputField* field = selected ? selected->FindComponent<InputField>() : nullptr;
    // Backspace deletes backwards, hence End first.
    Input::Instance().PressKey(EditKey::End);
    for (size_t left = field ? field->Text().size() : 0; left > 0; --left)
        Input::Instance().PressKey(EditKey::Backspace);
    Input::Instance().Type(text);
    _game.Step();
}

void Finger::Enter() {
    Input::Instance().PressKey(EditKey::Enter);
    _game.Step();
}

void Finger::Back() {
    Input::Instance().PressBack();
    _game.Step();
}

void Finger::Lift(Vec2 point) {
    Input::Instance().Release(point);
    Input::Instance().LeavePointer();
    _game.Step();
}
