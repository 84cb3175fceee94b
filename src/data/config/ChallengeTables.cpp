/*
 * Defines five tables from their field lists; each record's name is also the name under which its
 * text is looked up, and each field's name is the JSON key of its cell.
 */
#include "data/config/ChallengeTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(BossBattleCfg, Id, Level, BossName, BossId, BossLevel, BossAttr, Boss2, BossLevel2, BOSSAttributeSet2,
          BossDes, BossImag, RewardGroup, Reward, Map);
CFG_TABLE(TowerInfoCfg, Id, OpenTime, EntryImag, Map, Buff, BuffDes);
// The order of the two Group_ fields matters: an exact lookup takes the tower first and the layer
// second.
CFG_TABLE(TowerCfg, Id, Group_TowerID, Group_NumberOfPlies, EnemyForce, BossId, BossLevel, BossAttr, Boss2, BossLevel2,
          BOSSAttributeSet2, Item);
CFG_TABLE(MonsterGirlDivisionCfg, Id, Name, Icon, Score, DailyReward, WeekReward, Reward, WinReward, FailReward, A1, A2,
          B1, B2);
CFG_TABLE(FakePlayerCfg, Id, Name, Level, Avatar, Division, Score, StartOrNot, MonsterGirl1Id, MonsterGirl1Level,
          MonsterGirl1Talent, MonsterGirl1Skill, MonsterGirl1Equip, MonsterGirl2Id, MonsterGirl2Level,
          MonsterGirl2Talent, MonsterGirl2Skill, MonsterGirl2Equip, MonsterGirl3Id, MonsterGirl3Level,
          MonsterGirl3Talent, MonsterGirl3Skill, MonsterGirl3Equip);
