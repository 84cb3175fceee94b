/*
 * Gives the attribute, level, starting value, skin and class records their tables, each keyed by
 * Id.
 */
#include "data/config/HeroTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(AttrCfg, Id, Name, CombatPowerType, CombatPower, Max, Min, Show, FloatNum, ExpandInformations);
// Physicalattack keeps the struct's lower-case a; the name listed here has to match the member.
CFG_TABLE(LvCfg, Id, Exp, ExpShare, Hp_Max, PhysicalDefense, MagicDefense, Physicalattack, MagicAttack);
CFG_TABLE(PlayerInitialCfg, Id, Value);
CFG_TABLE(PlayerSkinCfg, Id, Grade, Attr, Image, Icon, UnlockCondition, UnlockType, UnlockValue);
CFG_TABLE(JobCfg, Id, Name, FirstRes, Res, Icon, JobQuantity, JobQuantityWeight, JobQuantityWeightImag,
          JobQuantityNumImag, Phase1, Phase2, Phase3, Phase4, RefreshCondition, RefreshNeedJobId, JobEffects);
