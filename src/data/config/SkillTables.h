#pragma once

#include <string>
#include <vector>

#include "data/config/BattleEnums.h"
#include "data/config/JsonCfg.h"

/// One level of a skill.
struct SkillCfg : JsonCfg<SkillCfg> {
    int Group_Id = 0;  ///< skill id
    int Group_Lv = 0;  ///< skill level
    std::string Name;
    std::string Icon;
    std::string Res;
    int SkillType = 0;  ///< 1: active skill
    std::string AttackAnimation;
    E_TriggerType TriggerType{};
    int TriggerValue = 0;
    int Time = 0;                        ///< ms
    std::vector<int> SkillProcessGroup;  ///< SkillProcessGroupCfg ids
    int Cd = 0;                          ///< seconds
    std::vector<std::string> Passivity;  ///< skill:level
};

/// One step of a skill; what the numbered values mean depends on the step's kind.
struct SkillProcessGroupCfg : JsonCfg<SkillProcessGroupCfg> {
    int Id = 0;
    int Delay = 0;  ///< delay in milliseconds
    E_TargetType TargetType{};
    int TargetCount = 0;
    bool IsUseSkillSeekTargets = false;
    E_SkillActionConditionType SkillActionConditionType{};
    std::string ConditionValue;
    E_SkillActionType SkillActionType{};
    bool BoolValue1 = false;
    bool BoolValue2 = false;
    bool BoolValue3 = false;
    bool BoolValue4 = false;
    int IntValue1 = 0;
    int IntValue2 = 0;
    int IntValue3 = 0;
    float FloatValue1 = 0;
    float FloatValue2 = 0;
    float FloatValue3 = 0;
    std::string StringValue1;
    std::string StringValue2;
    E_DamageType DamageType{};
    E_DamageEffectType DamageEffectType{};
    E_CritType CritType{};
    std::string CritFormula;
};

/// The frame grade of a skill.
struct SkillQualityCfg : JsonCfg<SkillQualityCfg> {
    int Id = 0;
    int Quality = 0;
};

/// The price of one level of a hero skill. The level-1 rows are the hero's skill list.
struct SkillXCostCfg : JsonCfg<SkillXCostCfg> {
    int Group_id = 0;     ///< skill id
    int Group_Level = 0;  ///< skill level
    int Ski11Id = 0;
    std::string Image;
    std::string Des;
    int CombatPower = 0;
    int Quality = 0;
    int Cost = 0;       ///< item id of the skill chip spent
    int CostCount = 0;  ///< chips that this level costs
};

/// A lasting effect on a fighter.
struct BuffCfg : JsonCfg<BuffCfg> {
    int Id = 0;
    std::string Icon;  ///< sprite name under "Sprites/BuffIcon/"
    std::vector<int> SonBuff;
    int Show = 0;  ///< 0: no icon
    int Dispel = 0;
    int Stacking = 0;
    E_BuffType BuffType{};
    bool Halo = false;
    int StatusType = 0;  ///< GlobalConstData::NiuBi is invulnerability
    E_DamageType DamageType{};
    E_DamageEffectType DamageEffectType{};
    std::vector<std::string> AttrIdList;
    std::vector<float> Value1;
    std::vector<std::string> FormulaList;
    int Time = 0;  ///< ms
};

/// The visuals of a status type.
struct BuffEffectsCfg : JsonCfg<BuffEffectsCfg> {
    int Id = 0;
    std::string StartEffects;
    std::string TriggerEffects;
    std::string EndEffects;
    std::vector<int> EffectsBuff;
};

/// A projectile.
struct BulletCfg : JsonCfg<BulletCfg> {
    int Id = 0;
    std::string Name;  ///< template name under "Prefabs/Bullets/"
    std::vector<float> Zoom;
    int RangeType = 0;
    std::vector<float> RangeValue;
    int AllHitNum = 0;
    int DamageNum = 0;
    int DamageInterval = 0;
    E_BulletType Type{};
    int FlySpeed = 0;
    float LifeCycle = 0;  ///< lifetime in seconds
    std::string HitEffects;
    float HitEffectsCycle = 0;  ///< effect lifetime in seconds
    std::string HitSound;
};
