/*
 * Gives CFG_TABLE the field lists of the building, gathering, recipe and dish row structs, each in
 * the member order of its struct.
 */
#include "data/config/TownTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(ArchitectureCfg, Group_Id, Group_Lv, Name, ChangeType, BaseAttr, ChangeParm, ChangeTxt, LevelUpGold,
          LevelUpCost, PlayerLevelLimit);
CFG_TABLE(ArcAFKCfg, Id, Group_id, Group_Level, Product, ProductNumber, Speed);
CFG_TABLE(FormulaCfg, Id, Icon, Name, Quality, Res, Group_Arc, Group_Level, Type, Group_ProductType, Product, CostItem,
          Time, UnlockLevel);
CFG_TABLE(CityBuffCfg, Id, Name, Icon, res, Stacking, BuffType, AttrIdList, Value1, FormulaList, TimeType, Time);
