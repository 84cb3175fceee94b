#pragma once

#include <optional>

#include "drive/Finger.h"
#include "engine/core/Random.h"

/// Plays at random on whatever can be pressed, and starts the client again if that makes it quit.
class Monkey {
public:
    Monkey(SimulatedGame& game, uint64_t seed) : _game(game), _finger(game), _random(seed) {}

    void Play(int inputs);

private:
    void Act();
    Vec2 PickPoint();
    /// Fails when the tutorial's mask has held the player for a while with nothing on it to press.
    void CheckTheTutorialLeavesAWayOn();

    SimulatedGame& _game;
    Finger _finger;
    RandomGenerator _random;
    std::optional<double> _heldSince;
};
