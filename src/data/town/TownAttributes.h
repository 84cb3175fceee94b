#pragma once

#include <map>

struct BuildingData;

enum class E_PlayerAttr {
    SmithyMaxMakeNum = 30,
    SmithyMakeSpeed,
    SmithyMakeposition,
    SmithyMonsterGirlNum,
    LibraryMaxMakeNum,
    LibraryMakeSpeed,
    LibraryMakeposition,
    LibraryMonsterGirlNum,
    CanteenItemCostReduce,
    CanteenBuffTime,
    CanteenMonsterGirlNum,
    BankMaxNum,
    BankMonsterGirlNum,
    WritingRoomMaxMakeNum,
    WritingRoomMakeSpeed,
    WritingRoomMakeposition,
    WritingRoomMonsterGirlNum,
    WritingRoomItemCostReduce,
    TimberMillMaxNum,
    TimberMillMonsterGirlNum,
    QuarryMaxNum,
    QuarryMonsterGirlNum,
    GameLandMaxNum,
    GameLandMonsterGirlNum,
};

// The bonuses that buildings and their workers give to town production, kept per building so that
// refreshing one replaces exactly what it gave before.
class TownAttributes {
public:
    using Values = std::map<E_PlayerAttr, float>;

    void Refresh(const BuildingData& building);
    float Get(E_PlayerAttr attr) const;

private:
    std::map<int, Values> _byBuilding;
};
