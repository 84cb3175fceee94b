#pragma once

#include <string>

enum class E_AttributeType {
    Hp,
    Hp_Max,
    ReturnBloodEvery5Seconds,
    PhysicalDefense,
    MagicDefense,
    PhysicalAttack,
    MagicAttack,
    PhysicalPenetration,
    MagicPenetration,
    PercentAgeIncreaseInLifeRecovery,
    AttackSpeed,
    CriticalStrike,
    CriticalStrikeResistance,
    CriticalDamage,
    Hit,
    Dodge,
    ActiveSkillDamage,
    NormalAttackDamage,
    FireDamageIncreases,
    WaterDamageIncreases,
    WindDamageIncreases,
    GroundDamageIncreases,
    FireDamageReduction,
    WaterDamageReduction,
    WindDamageReduction,
    GroundDamageReduction,
    PhysicalDamageIncreases,
    MagicDamageIncreases,
    PhysicalDamageReduction,
    MagicDamageReduction,
};

inline constexpr int AttributeTypeCount = 30;

// Which of an attribute's three values is meant.
enum class E_AttributeValueType { CurValue, MinValue, MaxValue };

// The enumerator's name, or the number of a type that has none.
std::string NameOf(E_AttributeType type);
