#pragma once

#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// An item of any kind: currency, equipment, chip, egg, box, material or girl.
struct ItemCfg : JsonCfg<ItemCfg> {
    int Id = 0;
    std::string Name;
    int Lv = 0;     ///< equipment level
    int Grade = 0;  ///< 1 to 4
    std::string Res;
    std::string Source;
    std::vector<int> SpecialResName;
    std::vector<int> SpecialRes;
    int Type = 0;  ///< an ItemType
    int TypeValue = 0;
    std::string Icon;
    int CostType = 0;
    int CostValue = 0;
    int SellType = 0;
    int SellValue = 0;
    std::vector<int> ExpandInformationType;  ///< extra lines of the tips popup
    std::vector<std::string> ExpandInformationParameters;
    int Sheath = 0;                                    ///< an E_SlotType
    std::vector<int> CommonAttackId;                   ///< id, level of a weapon's normal attack
    std::vector<std::string> EquipmentBasicAttribute;  ///< attribute:value
    int NumberSpecialTerms = 0;                        ///< entries rolled
    int SpecialTermLibrary = 0;                        ///< EquipEntryLibraryCfg group
    float SetProbability = 0;                          ///< chance of rolling a suit
    int KitLocker = 0;                                 ///< EquipSuitLibraryCfg group
};

/// The icon of an item kind. Reserved: nothing reads it.
struct ItemTypeCfg : JsonCfg<ItemTypeCfg> {
    int Id = 0;
    std::string Icon;
    std::string BattleStettlementDes;
};

/// A random draw of items.
struct ItemGroupCfg : JsonCfg<ItemGroupCfg> {
    int Id = 0;
    int Type = 0;  ///< 1: one weighted pick; 2: every entry rolled on its own
    std::vector<std::string> TypeValue;
    std::vector<int> Weight;
    int ReplaceType = 0;       ///< 0 no replacement, 1 replace by ReplaceGroup
    std::string ReplaceValue;  ///< condition of the replacement
    int ReplaceGroup = 0;
};

/// What a box holds, by the id of the box item.
struct TreasureBoxCfg : JsonCfg<TreasureBoxCfg> {
    int Id = 0;                        ///< item id of the box
    std::vector<std::string> Content;  ///< item:count
};

/// How many (Value) of an item (Id) a new role owns. Read by the server.
struct InitialResourceCfg : JsonCfg<InitialResourceCfg> {
    int Id = 0;
    int Value = 0;
};
