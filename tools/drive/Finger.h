#pragma once

#include <string>

#include "drive/SimulatedGame.h"
#include "engine/core/Geometry.h"

/// The player's gestures, fed through the real input path. Points are screen points.
class Finger {
public:
    explicit Finger(SimulatedGame& game) : _game(game) {}

    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, double seconds);
    /// Rests before it lets go, so that a list stops where it was dragged to.
    void Drag(Vec2 from, Vec2 way);
    void Wheel(Vec2 point, float notches);
    /// Replaces the text of the field at that point.
    void Type(Vec2 point, const std::string& text);
    void Enter();
    void Back();

private:
    void Lift(Vec2 point);

    SimulatedGame& _game;
};
