#pragma once

#include "battle/BattleTypes.h"

// What a trigger tells the skills it wakes.
struct TriggerArgs {
    CharacterPtr Fighter = nullptr;  // Who was hit, who dodged or who attacked.
    int Second = 0;                  // SecondTrigger: whole seconds fought.
};
