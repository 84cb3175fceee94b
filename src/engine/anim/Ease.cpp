/*
 * Shapes a tween's or curve's progress; from time 1 on the result is exactly 1, so a change ends
 * on its target value without rounding errors.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

float Evaluate(Ease ease, float time) {
    if (time >= 1) return 1;
    constexpr float Overshoot = 1.7f;
    const float left = 1 - time;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return time * time;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutSine: return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
        case Ease::OutCirc: return std::sqrt(1 - left * left);
        // Passes the goal and comes back: time 0.5 gives 1.0875.
        case Ease::OutBack: return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
    }
    return time;
}
