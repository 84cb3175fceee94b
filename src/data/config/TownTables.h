#pragma once

#include <string>
#include <vector>

#include "data/config/BattleEnums.h"
#include "data/config/Enums.h"
#include "data/config/JsonCfg.h"

/// One level of a building.
struct ArchitectureCfg : JsonCfg<ArchitectureCfg> {
    int Group_Id = 0;  ///< an E_BuildingType
    int Group_Lv = 0;  ///< building level
    std::string Name;
    int ChangeType = 0;                 ///< 1: ChangeParm is attribute:value; 2: recipe ids
    std::vector<std::string> BaseAttr;  ///< attribute:value
    std::vector<std::string> ChangeParm;
    std::string ChangeTxt;
    int LevelUpGold = 0;
    std::vector<int> LevelUpCost;  ///< item id, count, item id, count ...
    int PlayerLevelLimit = 0;
};

/// What a gathering building yields at one level.
struct ArcAFKCfg : JsonCfg<ArcAFKCfg> {
    int Id = 0;
    int Group_id = 0;     ///< an E_BuildingType
    int Group_Level = 0;  ///< building level
    std::vector<std::string> Product;
    std::vector<int> ProductNumber;
    int Speed = 0;  ///< minutes per step
};

/// A production recipe.
struct FormulaCfg : JsonCfg<FormulaCfg> {
    int Id = 0;
    std::string Icon;
    std::string Name;
    int Quality = 0;
    std::string Res;
    int Group_Arc = 0;    ///< an E_BuildingType
    int Group_Level = 0;  ///< building level that lists it
    int Type = 0;
    int Group_ProductType = 0;  ///< product kind
    std::vector<std::string> Product;
    std::vector<std::string> CostItem;  ///< item:count
    int Time = 0;                       ///< seconds per item
    int UnlockLevel = 0;
};

/// The effect of a canteen dish, by the id of its recipe.
struct CityBuffCfg : JsonCfg<CityBuffCfg> {
    int Id = 0;
    std::string Name;
    std::string Icon;
    std::string res;
    int Stacking = 0;
    E_BuffType BuffType{};
    std::vector<std::string> AttrIdList;
    std::vector<float> Value1;
    std::vector<std::string> FormulaList;
    int TimeType = 0;  ///< 0: Time is seconds; 1 or 2: a count
    int Time = 0;
};
