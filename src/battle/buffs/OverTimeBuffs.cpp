#include "battle/buffs/OverTimeBuffs.h"

#include <algorithm>

#include "battle/fighters/BattleHandle.h"
#include "data/config/SkillTables.h"
#include "engine/core/Numbers.h"

void OverTimeBuff::OnInit(Character&) { _value = ValueAt(0); }

void OverTimeBuff::OnAddLayer(Character&) {
    if (const auto more = ValueAt(0)) _value = _value.value_or(0) + *more;
}

void OverTimeBuff::OnTrigger(Character&) {
    if (const auto amount = AmountPerSecond()) Apply(*amount);
}

// Worth its whole life, however much of that has passed. A life without a whole second, permanent ones included, is
// worth nothing, of which the damage rules still deal their least. A negative life counts no seconds rather than
// negative ones, which would cancel its negative share of the value and boom for all of it.
void OverTimeBuff::OnBoom(Character&, float ratio) {
    const int seconds = std::max(TotalLifeMs() / 1000, 0);
    if (const auto amount = AmountPerSecond()) Apply(*amount * static_cast<float>(seconds) * ratio);
}

// Over a life of 0 the share is out of range, and saturates.
std::optional<float> OverTimeBuff::AmountPerSecond() const {
    if (!_value) return std::nullopt;
    return FloorToInt(*_value / (static_cast<float>(TotalLifeMs()) * 0.001f));
}

void DamageBuff::Apply(float amount) { BattleHandle::BuffDamage(Target(), amount, m_Cfg->DamageType, m_Cfg->DamageEffectType); }

void RecoverBuff::Apply(float amount) { BattleHandle::RecoverHp(Origin(), Target(), amount); }
