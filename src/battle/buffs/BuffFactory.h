#pragma once

#include "battle/BattleTypes.h"
#include "data/config/BattleEnums.h"

struct BuffFactory {
    // A buff from its kind's pool; null for a kind that has no class.
    static BuffPtr CreateBuff(E_BuffType buffType);
};
