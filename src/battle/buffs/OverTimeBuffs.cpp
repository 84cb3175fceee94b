#include "battle/buffs/OverTimeBuffs.h"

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

// Worth its whole life, however much of that has passed.
void OverTimeBuff::OnBoom(Character&, float ratio) {
    const int seconds = TotalLifeMs() / 1000;
    if (const auto amount = AmountPerSecond()) Apply(*amount * seconds * ratio);
}

std::optional<float> OverTimeBuff::AmountPerSecond() const {
    if (!_value || TotalLifeMs() <= 0) return std::nullopt;
    return FloorToInt(*_value / (TotalLifeMs() * 0.001f));
}

void DamageBuff::Apply(float amount) { BattleHandle::BuffDamage(Target(), amount, m_Cfg->DamageType, m_Cfg->DamageEffectType); }

void RecoverBuff::Apply(float amount) { BattleHandle::RecoverHp(Origin(), Target(), amount); }
