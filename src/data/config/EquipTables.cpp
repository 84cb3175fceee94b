/*
 * Gives the equipment records their tables, so that JsonCfg's lookups have rows to search.
 */
#include "data/config/EquipTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(EquipEntryCfg, Id, Quality, Attr, Num);
CFG_TABLE(EquipEntryLibraryCfg, Group_id, EntryId, Weight);
// GetExact takes slot, then level: (1, 5) is Weapon at level 5.
CFG_TABLE(EquipPositionCfg, Group_id, Group_Level, Icon, TotalAttr, Attr, ItemId, Cost);
CFG_TABLE(EquipSuitCfg, Group_id, Group_num, Name, Res, Type, Parm);
CFG_TABLE(EquipSuitLibraryCfg, Group_id, SuitId, Weight);
CFG_TABLE(EquipSuitStoneCfg, Id, SuitId, Type);
