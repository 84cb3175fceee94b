/*
 * Gives the girl, race, talent, skill, level and egg records their tables. Each line lists a
 * struct's fields by member name, and those names decide which indexes the lookups in JsonCfg can
 * use.
 */
#include "data/config/GirlTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(MonsterGirlCfg, Id, Name, Icon, Avatar, Race, ResolveItem, ResolveGroup, RaceTalent, Talent, TalentNum, Skill,
          OrdinaryAttack, AttSet, Hp_Max, PhysicalDefense, MagicDefense, PhysicalAttack, MagicAttack, AttackSpeed,
          Hp_MaxGrow, PhysicalDefenseGrow, MagicDefenseGrow, PhysicalAttackGrow, MagicAttackGrow, PhysicalPenetration,
          MagicPenetration, Returnbloodevery5seconds, PercentAgeIncreaseInLifeRecovery, CriticalStrike,
          CriticalStrikeResistance, Criticaldamage, Hit, Dodge, ActiveSkillDamage, NormalAttackDamage,
          FireDamageIncreases, WaterDamageIncreases, WindDamageIncreases, GroundDamageIncreases, FireDamageReduction,
          WaterDamageReduction, WindDamageReduction, GroundDamageReduction, PhysicalDamageIncreases,
          MagicDamageIncreases, PhysicalDamageReduction, MagicDamageReduction);
CFG_TABLE(MonsterGirlRaceCfg, Id, Name);
CFG_TABLE(MonsterGirlRaceTalentCfg, Id, TalentName, TalentDes, MagicalImpact, Attribute, Value);
CFG_TABLE(MonsterGirlTalentCfg, Id, Quality, Name, res, FunctionType, Attribute, Value);
// No field is named Id, so rows are reached by group: GetGroupDataListByGroupId(7) gives every
// weighted talent of group 7.
CFG_TABLE(MonsterGirlTalentGroupCfg, Group_id, TalentId, Weight);
CFG_TABLE(MonsterGirlSkillGroupCfg, Id, Group_id, SkillId, Lv, Weight);
CFG_TABLE(MonsterGirlLevelUpCfg, Id, Exp);
CFG_TABLE(MonsterGirlLevelUpItemCfg, Id, Exp);
// MonsterGirlGroup does not begin with Group_, so eggs are found by Id alone.
CFG_TABLE(MonsterEggCfg, Id, Time, MonsterGirlGroup, SpeedUpCost);
