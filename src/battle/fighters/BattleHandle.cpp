/*
 * Works out what a hit, a buff or a healing does to a fighter's Hp. A hit passes the dodge roll,
 * the defence curve, the factors for type and element and the critical roll, in that order, with
 * passive effects triggered between the steps. Damage from buffs shares the mitigation and the
 * final step but skips the rolls and triggers. Fighters no longer living are left alone.
 */
#include "battle/fighters/BattleHandle.h"

#include <algorithm>

#include "battle/effects/HitNum.h"
#include "battle/fighters/Character.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace {

using enum E_AttributeType;

// Neither factor goes below 0: a reduction of 100 % or more, or an increase of -100 % or less, leaves a hit its least,
// and two of them must not multiply into a gain.
float Scale(float damage, const Character& target, E_AttributeType increase, E_AttributeType reduction) {
    // An increase of 0.2 and a reduction of 0.5 turn 100 into 100 * 1.2 * 0.5 = 60.
    return damage * std::max(0.f, 1 + target.GetAttributeValue(increase)) *
           std::max(0.f, 1 - target.GetAttributeValue(reduction));
}

// A damage of 100 against a defence of 100 leaves 100 / 200 * 100 = 50; a penetration of 50 raises
// that to about 67. A divisor of 0 or less would give a senseless result, so the damage then
// passes unchanged.
float Curve(float damage, const Character& target, E_AttributeType defence, E_AttributeType penetration) {
    const float divisor = target.GetAttributeValue(defence) + damage - target.GetAttributeValue(penetration);
    return divisor > 0 ? damage / divisor * damage : damage;
}

// Penetration and the increases are weaknesses of the target, not strengths of the attacker.
float Mitigate(float damage, const Character& target, E_DamageType type, E_DamageEffectType element) {
    if (type == E_DamageType::Ad) {
        damage = Curve(damage, target, PhysicalDefense, PhysicalPenetration);
        damage = Scale(damage, target, PhysicalDamageIncreases, PhysicalDamageReduction);
    } else if (type == E_DamageType::Ap) {
        damage = Curve(damage, target, MagicDefense, MagicPenetration);
        damage = Scale(damage, target, MagicDamageIncreases, MagicDamageReduction);
    }
    if (element < E_DamageEffectType::Fire || element > E_DamageEffectType::Ground) return damage;
    // Relies on the four elements, their increases and their reductions being numbered in the same
    // order without gaps.
    const int offset = static_cast<int>(element) - static_cast<int>(E_DamageEffectType::Fire);
    return Scale(damage, target, E_AttributeType{static_cast<int>(FireDamageIncreases) + offset},
                 E_AttributeType{static_cast<int>(FireDamageReduction) + offset});
}

bool Roll(const Character& origin, E_AttributeType chance, const Character& target, E_AttributeType resistance) {
    // A chance of 0.3 against a resistance of 0.1 succeeds about one time in five; a difference of
    // 0 or less never does.
    return Random::Range(0.f, 1.f) < origin.GetAttributeValue(chance) - target.GetAttributeValue(resistance);
}

bool IsCritical(E_CritType type, const Character& origin, const Character& target) {
    return type == E_CritType::ForceCrit ||
           (type == E_CritType::Crit && Roll(origin, CriticalStrike, target, CriticalStrikeResistance));
}

int Deal(Character& target, float damage, bool isCrit, E_DamageType type) {
    // Even a fully reduced hit takes 1. The result is not cut to the Hp the target had left.
    const int finalDamage = std::max(1, FloorToInt(damage));
    HitNum::SpawnNum(target.Position(), finalDamage, isCrit, type);
    target.DamageHp(finalDamage);
    return finalDamage;
}

}  // namespace

// Returns nothing for a dodge, 0 for a target that is not living, and otherwise the damage dealt.
// A hit with IsHit set cannot be dodged.
std::optional<int> BattleHandle::Damage(const CharacterPtr& origin, const CharacterPtr& target, const HitData& hit) {
    if (!IsLiving(target)) return 0;
    if (!hit.IsHit && !Roll(*origin, Hit, *target, Dodge)) {
        HitNum::SpawnDodge(target->Position());
        target->TryTriggerPassivityEffect(E_TriggerType::OwnerDodge, {.Fighter = target});
        return std::nullopt;
    }
    const bool raisesTriggers = hit.OriginType != E_DamageOriginType::Other;
    // Raised before the damage is worked out, so a change it makes to the target's attributes
    // already counts for this hit.
    if (raisesTriggers) origin->TryTriggerPassivityEffect(E_TriggerType::AttackHit, {.Fighter = target});

    // The least of 1 applies before the critical factor: 0.2 with a factor of 2 deals 2, not 1.
    float damage = std::max(1.f, Mitigate(hit.Damage, *target, hit.DamageType, hit.DamageEffectType));
    const bool isCrit = IsCritical(hit.CritType, *origin, *target);
    if (isCrit) {
        damage *= origin->GetAttributeValue(CriticalDamage);
        origin->TryTriggerPassivityEffect(E_TriggerType::Crit, {.Fighter = target});
    }
    const int finalDamage = Deal(*target, damage, isCrit, hit.DamageType);
    if (raisesTriggers) target->TryTriggerPassivityEffect(E_TriggerType::OwnerHurt, {.Fighter = origin});
    return finalDamage;
}

void BattleHandle::BuffDamage(const CharacterPtr& target, float damage, E_DamageType damageType,
                              E_DamageEffectType damageEffectType) {
    if (IsLiving(target)) Deal(*target, Mitigate(damage, *target, damageType, damageEffectType), false, damageType);
}

void BattleHandle::RecoverHp(const CharacterPtr& origin, const CharacterPtr& target, float value) {
    // Written as a negation so that a NaN is refused too.
    if (!IsLiving(target) || !(value > 0)) return;
    // The bonus is the healer's, not the target's: 0.2 turns 100 into 120. Without a healer there
    // is none.
    const float bonus = origin ? origin->GetAttributeValue(PercentAgeIncreaseInLifeRecovery) : 0;
    target->RecoverHp(value * (1 + bonus));
}
