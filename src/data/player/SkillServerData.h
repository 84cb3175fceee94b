#pragma once

#include <memory>
#include <vector>

/// One of the hero's skills. Screens share the store's records and change `Slot` in place.
struct SkillServerData {
    int Id = 0;
    int Slot = 0;  ///< from 1; 0 while not equipped
    int Lv = 0;
    int Exp = 0;
};

using SkillDataPtr = std::shared_ptr<SkillServerData>;
using SkillDataList = std::vector<SkillDataPtr>;
