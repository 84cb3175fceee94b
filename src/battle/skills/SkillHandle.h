#pragma once

#include "battle/BattleTypes.h"
#include "data/config/BattleEnums.h"

// A target rule.
struct SeekTargetData {
    E_TargetType TargetType = E_TargetType::CurTarget;
    int TargetCount = 0;  // How many the random rules, Enemy and Buddy, pick.
};

struct SkillHandle {
    // The living fighters that the rule picks for the seeker.
    static CharacterList GetSkillTargetsByData(const CharacterPtr& seeker, SeekTargetData data);
};
