/*
 * Rolls for a change of state each time a loop has run through, starting afresh whenever the state
 * is entered.
 */
#include "battle/effects/RandomStand.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

void RandomStand::OnStateEnter(Animator& animator) {
    _lastTime = 0;
    animator.SetInteger("State", 0);
}

void RandomStand::OnStateUpdate(Animator& animator, float normalizedTime) {
    // The time is counted in plays, so a difference of 1 is one full loop.
    if (normalizedTime - _lastTime < 1) return;
    _lastTime = normalizedTime;
    if (Random::Range(0, 100) < Probability) animator.SetInteger("State", 1);
}

void RandomStand::Describe(Fields& field) {
    StateBehaviour::Describe(field);
    field("probability", Probability);
}
