/*
 * Gives CFG_TABLE the field list of each row struct for skills, their steps, buffs and bullets.
 * The lists repeat the struct members name for name, in declaration order, so a change to a struct
 * has to be carried over here.
 */
#include "data/config/SkillTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(SkillCfg, Group_Id, Group_Lv, Name, Icon, Res, SkillType, AttackAnimation, TriggerType, TriggerValue, Time,
          SkillProcessGroup, Cd, Passivity);
CFG_TABLE(SkillProcessGroupCfg, Id, Delay, TargetType, TargetCount, IsUseSkillSeekTargets, SkillActionConditionType,
          ConditionValue, SkillActionType, BoolValue1, BoolValue2, BoolValue3, BoolValue4, IntValue1, IntValue2,
          IntValue3, FloatValue1, FloatValue2, FloatValue3, StringValue1, StringValue2, DamageType, DamageEffectType,
          CritType, CritFormula);
CFG_TABLE(SkillQualityCfg, Id, Quality);
// The skill id and level are spelled Group_id and Group_Level here, but Group_Id and Group_Lv in
// SkillCfg; C++ names are case-sensitive, so neither spelling can stand in for the other.
CFG_TABLE(SkillXCostCfg, Group_id, Group_Level, Ski11Id, Image, Des, CombatPower, Quality, Cost, CostCount);
CFG_TABLE(BuffCfg, Id, Icon, SonBuff, Show, Dispel, Stacking, BuffType, Halo, StatusType, DamageType, DamageEffectType,
          AttrIdList, Value1, FormulaList, Time);
CFG_TABLE(BuffEffectsCfg, Id, StartEffects, TriggerEffects, EndEffects, EffectsBuff);
CFG_TABLE(BulletCfg, Id, Name, Zoom, RangeType, RangeValue, AllHitNum, DamageNum, DamageInterval, Type, FlySpeed,
          LifeCycle, HitEffects, HitEffectsCycle, HitSound);
