#pragma once

#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// A day boss.
struct BossBattleCfg : JsonCfg<BossBattleCfg> {
    int Id = 0;
    int Level = 0;
    std::string BossName;
    int BossId = 0;
    int BossLevel = 0;
    int BossAttr = 0;
    std::vector<int> Boss2;
    int BossLevel2 = 0;
    std::vector<int> BOSSAttributeSet2;
    std::string BossDes;
    std::string BossImag;
    int RewardGroup = 0;
    std::vector<int> Reward;  ///< item ids shown (at most 4)
    std::string Map;
};

/// A tower.
struct TowerInfoCfg : JsonCfg<TowerInfoCfg> {
    int Id = 0;
    std::vector<int> OpenTime;  ///< days of the week on which it is open (0 Sunday to 6 Saturday)
    std::string EntryImag;
    std::string Map;
    std::vector<int> Buff;
    std::string BuffDes;
};

/// One floor of a tower.
struct TowerCfg : JsonCfg<TowerCfg> {
    int Id = 0;
    int Group_TowerID = 0;        ///< tower id (TowerInfoCfg)
    int Group_NumberOfPlies = 0;  ///< floor number
    int EnemyForce = 0;
    int BossId = 0;
    int BossLevel = 0;
    int BossAttr = 0;
    std::vector<int> Boss2;
    int BossLevel2 = 0;
    std::vector<int> BOSSAttributeSet2;
    std::vector<std::string> Item;  ///< item:count
};

/// An arena division.
struct MonsterGirlDivisionCfg : JsonCfg<MonsterGirlDivisionCfg> {
    int Id = 0;
    std::string Name;
    std::string Icon;
    int Score = 0;
    std::vector<std::string> DailyReward;  ///< item:count
    std::vector<std::string> WeekReward;   ///< item:count
    std::vector<std::string> Reward;       ///< item:count
    int WinReward = 0;
    int FailReward = 0;
    int A1 = 0;
    int A2 = 0;
    int B1 = 0;
    int B2 = 0;
};

/// A made-up arena opponent. Read by the server.
struct FakePlayerCfg : JsonCfg<FakePlayerCfg> {
    int Id = 0;
    std::string Name;
    int Level = 0;
    int Avatar = 0;
    int Division = 0;
    int Score = 0;
    int StartOrNot = 0;
    int MonsterGirl1Id = 0;
    int MonsterGirl1Level = 0;
    std::vector<int> MonsterGirl1Talent;
    std::vector<std::string> MonsterGirl1Skill;
    std::vector<int> MonsterGirl1Equip;
    int MonsterGirl2Id = 0;
    int MonsterGirl2Level = 0;
    std::vector<int> MonsterGirl2Talent;
    std::vector<std::string> MonsterGirl2Skill;
    std::vector<int> MonsterGirl2Equip;
    int MonsterGirl3Id = 0;
    int MonsterGirl3Level = 0;
    std::vector<int> MonsterGirl3Talent;
    std::vector<std::string> MonsterGirl3Skill;
    std::vector<int> MonsterGirl3Equip;
};
