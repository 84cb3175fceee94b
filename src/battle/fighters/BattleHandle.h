#pragma once

#include <optional>

#include "battle/BattleTypes.h"
#include "data/config/BattleEnums.h"

// One hit, before the target's defences.
struct HitData {
    float Damage = 0;
    E_DamageType DamageType = E_DamageType::Ad;
    E_DamageEffectType DamageEffectType = E_DamageEffectType::None;
    E_CritType CritType = E_CritType::NoneCrit;
    E_DamageOriginType OriginType = E_DamageOriginType::Skill;
    // A sure hit; any other can be dodged.
    bool IsHit = true;
};

// The rules through which all harm and healing passes. A missing or dead target absorbs everything.
struct BattleHandle {
    // The damage dealt, or nothing when the target dodged.
    static std::optional<int> Damage(const CharacterPtr& origin, const CharacterPtr& target, const HitData& hit);
    // Damage over time: no dodge, no critical hit, no triggers.
    static void BuffDamage(const CharacterPtr& target, float damage, E_DamageType damageType,
                           E_DamageEffectType damageEffectType);
    static void RecoverHp(const CharacterPtr& origin, const CharacterPtr& target, float value);
};
