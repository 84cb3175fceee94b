/*
 * Gives the items, random draws, box contents and starting resources their tables, each keyed by
 * Id.
 */
#include "data/config/ItemTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(ItemCfg, Id, Name, Lv, Grade, Res, Source, SpecialResName, SpecialRes, Type, TypeValue, Icon, CostType,
          CostValue, SellType, SellValue, ExpandInformationType, ExpandInformationParameters, Sheath, CommonAttackId,
          EquipmentBasicAttribute, NumberSpecialTerms, SpecialTermLibrary, SetProbability, KitLocker);
CFG_TABLE(ItemTypeCfg, Id, Icon, BattleStettlementDes);
// ReplaceGroup is an ordinary column: without the Group_ prefix it gets no index.
CFG_TABLE(ItemGroupCfg, Id, Type, TypeValue, Weight, ReplaceType, ReplaceValue, ReplaceGroup);
CFG_TABLE(TreasureBoxCfg, Id, Content);
CFG_TABLE(InitialResourceCfg, Id, Value);
