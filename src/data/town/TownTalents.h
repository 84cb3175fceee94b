#pragma once

#include <string>
#include <vector>

#include "data/config/Enums.h"

class BagItem;

struct TownBonus {
    std::string Reference;  ///< as the table writes it: "id" or "id:kind"
    E_PlayerAttr Attr;
    float Value;
};

/// What a girl's race talent, and then her own talents, give to the building she works in.
/// Faulty table entries are logged and left out.
std::vector<TownBonus> GetTownBonuses(const BagItem& girl);
