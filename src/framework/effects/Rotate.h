#pragma once

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

/// Spins its node clockwise.
class Rotate : public Component {
public:
    void Describe(Fields& field) override { field("speed", _speed); }

private:
    /// Whole turns are dropped: after days of spinning, a float could not take a frame's step any more.
    void Update() override { GetNode().Rotation = std::fmod(GetNode().Rotation - Clock::DeltaTime() * _speed, 360.0f); }

    float _speed = 100;  ///< Degrees per second.
};
