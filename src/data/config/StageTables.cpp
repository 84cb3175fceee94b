/*
 * Gives CFG_TABLE the field lists of the chapter, level, monster, stat, capture and model row
 * structs. Each list follows the member order of its struct, which makes the two easy to compare
 * after an edit.
 */
#include "data/config/StageTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(SectionCfg, Id, Chapter, ChapterName, ChapterMap, Music);
CFG_TABLE(GameLevelCfg, Group_ChapterID, Group_LevelID, Enemy, Monster, MonsterWeight, MonsterLevel, AttributeSet, Boss,
          BossLevel, BOSSAttributeSet, Boss2, BossLevel2, BOSSAttributeSet2, Efficiency, FirstPassBonus, Map,
          Challenge);
// Boss is a bool here, while GameLevelCfg has an int field of the same name.
CFG_TABLE(MonsterCfg, Id, Icon, Zoom, Name, CaptureCrew, Race, Boss, Skill, NormalAttack);
// The fields up to Increaseddamage are ints and those from Attackspeed on are floats, so a
// fractional value fits only in the second part.
CFG_TABLE(AttributeSetCfg, Group_Id, Group_Lv, Hp_Max, Returnbloodevery5seconds, PhysicalDefense, MagicDefense,
          Physicalattack, MagicAttack, Physicalpenetration, Magicpenetration, Percentageincreaseinliferecovery,
          Increaseddamage, Attackspeed, CriticalStrike, CriticalStrikeResistance, Criticaldamage, Hit, Dodge,
          Activeskilldamage, Normalattackdamage, Fireattributedamageincreases, Waterattributedamageincreases,
          Windattributedamageincreases, Groundattributedamageincreases, Fireattributedamagereduction,
          Waterattributedamagereduction, Windattributedamagereduction, Groundattributedamagereduction,
          Increasedphysicaldamage, Magicdamageincreases, Physicaldamagereduction, Magicdamagereduction);
CFG_TABLE(CaptureCrewCfg, Id, RoleId, weight);
CFG_TABLE(ShapeCfg, Id, StateMachine, Bullet, BulletDeflection, BeAttackedDeflection, AttackedEffects, AttackSound,
          HurtSound, HitSettlement, HpBarDeflection, BuffEffectsId, BuffEffectsXDeflection, BuffEffectsYDeflection,
          BuffEffectsYZoom);
