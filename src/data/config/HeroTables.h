#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// How an attribute is named, shown, bounded and rated.
struct AttrCfg : JsonCfg<AttrCfg> {
    int Id = 0;  ///< an E_AttributeType
    std::string Name;
    int CombatPowerType = 0;
    float CombatPower = 0;
    float Max = 0;  ///< not 0: a range attribute
    float Min = 0;
    int Show = 0;
    int FloatNum = 0;
    std::string ExpandInformations;
};

/// A player level and the hero's base stats at it.
struct LvCfg : JsonCfg<LvCfg> {
    int Id = 0;
    std::int64_t Exp = 0;  ///< experience that completes this level
    int ExpShare = 0;      ///< what one experience box is worth at this level
    int Hp_Max = 0;
    int PhysicalDefense = 0;
    int MagicDefense = 0;
    int Physicalattack = 0;
    int MagicAttack = 0;
};

/// The hero's starting value of one attribute.
struct PlayerInitialCfg : JsonCfg<PlayerInitialCfg> {
    int Id = 0;  ///< an E_AttributeType
    float Value = 0;
};

/// A look of the hero.
struct PlayerSkinCfg : JsonCfg<PlayerSkinCfg> {
    int Id = 0;
    int Grade = 0;
    std::vector<std::string> Attr;  ///< attribute:value
    std::string Image;
    std::string Icon;
    std::string UnlockCondition;
    int UnlockType = 0;
    std::vector<int> UnlockValue;
};

/// A hero class. Reserved: nothing reads it.
struct JobCfg : JsonCfg<JobCfg> {
    int Id = 0;
    std::string Name;
    std::string FirstRes;
    std::vector<std::string> Res;
    std::string Icon;
    std::vector<int> JobQuantity;
    std::vector<int> JobQuantityWeight;
    std::vector<std::string> JobQuantityWeightImag;
    std::vector<std::string> JobQuantityNumImag;
    std::vector<int> Phase1;
    std::vector<int> Phase2;
    std::vector<int> Phase3;
    std::vector<int> Phase4;
    int RefreshCondition = 0;
    std::vector<int> RefreshNeedJobId;
    std::string JobEffects;
};
