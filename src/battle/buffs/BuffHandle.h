#pragma once

#include <vector>

#include "battle/BattleTypes.h"

// Puts buffs on fighters and finds them there. A null target stands for the player as a whole.
struct BuffHandle {
    // A new buff, or the same one with another layer when it stacks; null when the target refuses it.
    static BuffPtr MountBuff(int buffId, const CharacterPtr& origin, const CharacterPtr& target, int originSkillId = -1,
                             const std::vector<float>& valueList = {});
    // For a buff that nobody casts, such as a tower's, put on for a side. A fallen carrier takes it too.
    static BuffPtr MountBuff(int buffId, E_CharacterType side, const CharacterPtr& target,
                             const std::vector<float>& valueList = {});
    static BuffPtr FindBuff(const CharacterPtr& target, int buffId);
};
