#pragma once

#include <map>

#include "data/config/Enums.h"

struct BuildingData;

/// The bonuses that buildings and their workers give to town production, kept per building so that
/// refreshing one replaces exactly what it gave before.
class TownAttributes {
public:
    using Values = std::map<E_PlayerAttr, float>;

    void Refresh(const BuildingData& building);
    float Get(E_PlayerAttr attr) const;

private:
    std::map<int, Values> _byBuilding;
};
