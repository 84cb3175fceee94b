#pragma once

#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// A kind of girl; her ItemCfg row has the same id.
struct MonsterGirlCfg : JsonCfg<MonsterGirlCfg> {
    int Id = 0;
    std::string Name;
    std::string Icon;
    std::string Avatar;
    int Race = 0;  ///< MonsterGirlRaceCfg id
    int ResolveItem = 0;
    int ResolveGroup = 0;
    int RaceTalent = 0;  ///< MonsterGirlRaceTalentCfg id
    int Talent = 0;
    std::vector<std::string> TalentNum;
    std::vector<int> Skill;
    std::vector<int> OrdinaryAttack;  ///< skill id, level
    int AttSet = 0;                   ///< AttributeSetCfg id
    int Hp_Max = 0;
    int PhysicalDefense = 0;
    int MagicDefense = 0;
    int PhysicalAttack = 0;
    int MagicAttack = 0;
    float AttackSpeed = 0;
    float Hp_MaxGrow = 0;
    float PhysicalDefenseGrow = 0;
    float MagicDefenseGrow = 0;
    float PhysicalAttackGrow = 0;
    float MagicAttackGrow = 0;
    int PhysicalPenetration = 0;
    int MagicPenetration = 0;
    int Returnbloodevery5seconds = 0;
    float PercentAgeIncreaseInLifeRecovery = 0;
    float CriticalStrike = 0;
    float CriticalStrikeResistance = 0;
    float Criticaldamage = 0;
    float Hit = 0;
    float Dodge = 0;
    float ActiveSkillDamage = 0;
    float NormalAttackDamage = 0;
    float FireDamageIncreases = 0;
    float WaterDamageIncreases = 0;
    float WindDamageIncreases = 0;
    float GroundDamageIncreases = 0;
    float FireDamageReduction = 0;
    float WaterDamageReduction = 0;
    float WindDamageReduction = 0;
    float GroundDamageReduction = 0;
    float PhysicalDamageIncreases = 0;
    float MagicDamageIncreases = 0;
    float PhysicalDamageReduction = 0;
    float MagicDamageReduction = 0;
};

/// A race of girls.
struct MonsterGirlRaceCfg : JsonCfg<MonsterGirlRaceCfg> {
    int Id = 0;
    std::string Name;
};

/// The talent that every girl of a race has.
struct MonsterGirlRaceTalentCfg : JsonCfg<MonsterGirlRaceTalentCfg> {
    int Id = 0;
    std::string TalentName;
    std::string TalentDes;
    int MagicalImpact = 0;               ///< 1 battle attribute, 2 town attribute
    std::vector<std::string> Attribute;  ///< attribute:modifier kind
    std::vector<std::string> Value;
};

/// A talent that a girl can be born with.
struct MonsterGirlTalentCfg : JsonCfg<MonsterGirlTalentCfg> {
    int Id = 0;
    int Quality = 0;
    std::string Name;
    std::string res;
    int FunctionType = 0;                ///< 1 battle attribute, 2 town attribute
    std::vector<std::string> Attribute;  ///< attribute:modifier kind
    std::vector<std::string> Value;
};

/// One weighted talent of a group that MonsterGirlCfg::Talent names. Read by the server.
struct MonsterGirlTalentGroupCfg : JsonCfg<MonsterGirlTalentGroupCfg> {
    int Group_id = 0;
    int TalentId = 0;
    int Weight = 0;
};

/// One weighted skill of a group that MonsterGirlCfg::Skill names. Read by the server.
struct MonsterGirlSkillGroupCfg : JsonCfg<MonsterGirlSkillGroupCfg> {
    int Id = 0;
    int Group_id = 0;
    int SkillId = 0;
    int Lv = 0;
    int Weight = 0;
};

/// A girl level.
struct MonsterGirlLevelUpCfg : JsonCfg<MonsterGirlLevelUpCfg> {
    int Id = 0;
    int Exp = 0;
};

/// An item that gives a girl experience.
struct MonsterGirlLevelUpItemCfg : JsonCfg<MonsterGirlLevelUpItemCfg> {
    int Id = 0;  ///< item id
    int Exp = 0;
};

/// An egg, by the id of the egg item.
struct MonsterEggCfg : JsonCfg<MonsterEggCfg> {
    int Id = 0;    ///< egg item id
    int Time = 0;  ///< seconds to hatch
    int MonsterGirlGroup = 0;
    std::vector<int> SpeedUpCost;  ///< item id, count
};
