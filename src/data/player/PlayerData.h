#pragma once

#include <string>

#include "data/items/BagItem.h"

/// An arena opponent. Their girls and equipment are in no bag.
struct PlayerData {
    std::string RoleId;
    int AvatarId = 0;
    std::string Name;
    int Lv = 0;
    int Dan = 0;
    BagItemList GirlList;
    BagItemList EquipItemList;
};
