#pragma once

#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// A bonus line that a piece of equipment can roll.
struct EquipEntryCfg : JsonCfg<EquipEntryCfg> {
    int Id = 0;
    int Quality = 0;
    std::string Attr;
    float Num = 0;
};

/// One weighted entry of a library that ItemCfg::SpecialTermLibrary names. Read by the server.
struct EquipEntryLibraryCfg : JsonCfg<EquipEntryLibraryCfg> {
    int Group_id = 0;
    int EntryId = 0;
    int Weight = 0;
};

/// One upgrade level of an equipment slot.
struct EquipPositionCfg : JsonCfg<EquipPositionCfg> {
    int Group_id = 0;     ///< an E_SlotType
    int Group_Level = 0;  ///< slot level
    std::string Icon;
    std::vector<std::string> TotalAttr;  ///< attribute:value
    std::vector<std::string> Attr;
    int ItemId = 0;
    int Cost = 0;
};

/// What a suit grants at one piece count.
struct EquipSuitCfg : JsonCfg<EquipSuitCfg> {
    int Group_id = 0;   ///< suit id
    int Group_num = 0;  ///< pieces needed
    std::string Name;
    std::string Res;
    int Type = 0;  ///< 1: Parm is attribute:value; 2: skill:level
    std::vector<std::string> Parm;
};

/// One weighted suit of a library that ItemCfg::KitLocker names. Read by the server.
struct EquipSuitLibraryCfg : JsonCfg<EquipSuitLibraryCfg> {
    int Group_id = 0;
    int SuitId = 0;
    int Weight = 0;
};

/// A stone that puts a suit on a piece of equipment.
struct EquipSuitStoneCfg : JsonCfg<EquipSuitStoneCfg> {
    int Id = 0;  ///< item id of the stone
    int SuitId = 0;
    int Type = 0;
};
