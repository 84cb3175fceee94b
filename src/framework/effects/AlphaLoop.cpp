#include "framework/effects/AlphaLoop.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/widgets/Image.h"

namespace {

/// Rises from 0 to the length and falls back, over and over.
double PingPong(double distance, double length) { return length > 0 ? std::abs(std::remainder(distance, 2 * length)) : 0; }

}  // namespace

void AlphaLoop::Describe(Fields& field) {
    field("minAlpha", _minAlpha);
    field("speed", _speed);
}

void AlphaLoop::Start() { _image = GetComponent<Image>(); }

void AlphaLoop::Update() {
    if (_image) _image->Tint.A = _minAlpha + static_cast<float>(PingPong(Clock::Time() * _speed, 1 - _minAlpha));
}
