/*
 * Gathers pointer and keyboard events in two ordered lists that are read during a frame and
 * emptied by EndFrame. The position, the held state and the composition outlast the frame, because
 * they describe how things stand rather than what happened.
 */
#include "engine/host/Input.h"

#include <algorithm>
#include <utility>

void Input::MovePointer(Vec2 position) {
    _position = position;
    // A fast mouse reports many moves in a frame; only where it ended up matters.
    if (!_pointerSteps.empty() && _pointerSteps.back().Type == PointerInput::Kind::Move) _pointerSteps.pop_back();
    // Only neighbouring moves merge: Move, Move, Press, Move ends as Move, Press, Move.
    _pointerSteps.push_back({PointerInput::Kind::Move, position});
}

void Input::Press(Vec2 position) {
    _position = position;
    _held = true;
    _pointerSteps.push_back({PointerInput::Kind::Press, position});
}

void Input::Release(Vec2 position) {
    _position = position;
    _held = false;
    _pointerSteps.push_back({PointerInput::Kind::Release, position});
}

void Input::TurnWheel(Vec2 notches) { _pointerSteps.push_back({PointerInput::Kind::Wheel, _position, notches}); }

void Input::LeavePointer() { _pointerSteps.push_back({PointerInput::Kind::Leave, _position}); }

void Input::PressBack() { _backPressed = true; }

void Input::Type(std::string text) {
    // The commit ends the composition, which also lets PressKey take keys again.
    _composition.clear();
    _keySteps.push_back({std::move(text), std::nullopt});
}

void Input::PressKey(EditKey key) {
    // While it composes, the keys belong to the input method.
    if (_composition.empty()) _keySteps.push_back({{}, key});
}

void Input::Compose(std::string text) { _composition = std::move(text); }

void Input::EndFrame() {
    _pointerSteps.clear();
    _keySteps.clear();
    _backPressed = false;
}

std::optional<Vec2> Input::PressedAt() const {
    // The first press counts when a frame has several.
    const auto press = std::ranges::find(_pointerSteps, PointerInput::Kind::Press, &PointerInput::Type);
    if (press == _pointerSteps.end()) return std::nullopt;
    return press->Position;
}
