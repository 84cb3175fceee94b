#pragma once

#include "engine/anim/Animator.h"

// After each full play of a looping state, may set the animator's "State" to 1: an idle fighter now and then hops.
class RandomStand : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator, float normalizedTime) override;
    void Describe(Fields& field) override;

    int Probability = 0;  // In percent.

private:
    float _lastTime = 0;
};
