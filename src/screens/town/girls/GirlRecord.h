#pragma once

#include <vector>

#include "data/config/GlobalConst.h"
#include "data/items/BagItem.h"

/// A copy of the girl's record as it is now; a blank one for an item that is no girl.
inline GirlItemData GirlRecord(const BagItem& girl) { return girl.GetExternData<GirlItemData>().value_or(GirlItemData{}); }

/// The girl level at which each skill slot opens.
inline std::vector<int> GirlSkillUnlockLevels() { return GlobalConst::Ints("MaxMonsterGirlSkillUnlock"); }
