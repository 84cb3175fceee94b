/*
 * Turns an attribute type into readable text by using its enum value as an index into a fixed
 * table.
 */
#include "battle/attributes/AttributeType.h"

#include <array>

std::string NameOf(E_AttributeType type) {
    // Must keep the enum's order. One name too many fails to compile, but one too few leaves a
    // null pointer at the end, from which no string may be built.
    static constexpr std::array<const char*, AttributeTypeCount> Names = {
        "Hp",
        "Hp_Max",
        "ReturnBloodEvery5Seconds",
        "PhysicalDefense",
        "MagicDefense",
        "PhysicalAttack",
        "MagicAttack",
        "PhysicalPenetration",
        "MagicPenetration",
        "PercentAgeIncreaseInLifeRecovery",
        "AttackSpeed",
        "CriticalStrike",
        "CriticalStrikeResistance",
        "CriticalDamage",
        "Hit",
        "Dodge",
        "ActiveSkillDamage",
        "NormalAttackDamage",
        "FireDamageIncreases",
        "WaterDamageIncreases",
        "WindDamageIncreases",
        "GroundDamageIncreases",
        "FireDamageReduction",
        "WaterDamageReduction",
        "WindDamageReduction",
        "GroundDamageReduction",
        "PhysicalDamageIncreases",
        "MagicDamageIncreases",
        "PhysicalDamageReduction",
        "MagicDamageReduction",
    };
    const int index = static_cast<int>(type);
    // A value cast from a number outside the table comes back as that number: 30 gives "30".
    return index >= 0 && index < AttributeTypeCount ? Names[index] : std::to_string(index);
}
