/*
 * Runs a buff's life from Init through Mount and Update to Demount, calling the subclass hooks on
 * the way. Init must come first, since the rest reads the row it stores. Update counts the time,
 * triggers the effect and demounts the buff when its life is over; losing the last layer, Boom and
 * the skill and death events lead to the same Demount. Without a target, the buff is registered
 * with PlayerManager instead.
 */
#include "battle/buffs/Buff.h"

#include <fmt/core.h>

#include <utility>

#include "battle/buffs/BuffHandle.h"
#include "battle/buffs/PlayerManager.h"
#include "battle/fighters/Character.h"
#include "battle/formula/FormulaCalculator.h"
#include "data/config/SkillTables.h"
#include "framework/AdvDebug.h"

int Buff::BuffId() const { return m_Cfg->Id; }

int Buff::StatusType() const { return m_Cfg->StatusType; }

int Buff::TotalLifeMs() const { return m_Cfg->Time; }

void Buff::Init(const BuffCfg& cfg, const CharacterPtr& origin, E_CharacterType side, const CharacterPtr& target,
                int originSkillId, const std::vector<float>& valueList) {
    m_Cfg = &cfg;
    m_ValueList = valueList;
    OriginSkillId = originSkillId;
    _origin = origin;
    _side = side;
    _target = target;
    _layer = 1;
    _timeCount = 0;
    _triggerTimeCount = 0;
    // Last, because OnInit may call ValueAt, which reads the row, values, origin and target set
    // above.
    if (target) OnInit(*target);
}

void Buff::Mount() {
    const CharacterPtr target = Target();
    for (const int id : m_Cfg->SonBuff) {
        if (BuffPtr subBuff = BuffHandle::MountBuff(id, _origin, target, OriginSkillId))
            _subBuffList.push_back(std::move(subBuff));
    }
    // Must precede RefreshLifeTime, which ignores an unmounted buff.
    _isMounted = true;
    if (target) {
        target->MountBuff(shared_from_this());
        OnMount(*target);
    } else {
        PlayerManager::Instance().MountBuff(shared_from_this());
    }
    RefreshLifeTime();
}

void Buff::Update(int deltaMs) {
    // Permanent buffs leave here, so time never triggers them.
    if (!_isMounted || TotalLifeMs() < 0) return;
    _timeCount += deltaMs;
    _triggerTimeCount += deltaMs;
    // At most one trigger per update, with the rest carried over: two updates of 600 ms trigger
    // once and leave 200. It precedes the expiry check, so a life of 3000 ms still gets its
    // trigger at 3000.
    if (_triggerTimeCount >= 1000) {
        _triggerTimeCount -= 1000;
        Trigger();
    }
    if (ResidueTime() <= 0) Demount();
}

void Buff::AddLayer(const CharacterPtr& origin, int addLayer, const std::vector<float>& valueList) {
    if (!_isMounted) return;
    // Replaced before the loop, so that OnAddLayer reads the new caster's values. This and the
    // refresh below happen even at full stacking.
    _origin = origin;
    m_ValueList = valueList;
    for (int i = 0; i < addLayer && _layer < m_Cfg->Stacking; ++i) {
        ++_layer;
        if (const CharacterPtr target = Target()) OnAddLayer(*target);
    }
    RefreshLifeTime();
}

void Buff::RemoveLayer(int layer) {
    for (int i = 0; i < layer && _isMounted; ++i) {
        --_layer;
        if (const CharacterPtr target = Target()) OnRemoveLayer(*target);
        if (_layer == 0) Demount();
    }
}

void Buff::RefreshLifeTime() {
    if (!_isMounted) return;
    // The trigger count runs on, so refreshing does not delay the next trigger.
    _timeCount = 0;
    if (const CharacterPtr target = Target()) target->RefreshStatusBuffLife(*this);
}

void Buff::Trigger() {
    if (const CharacterPtr target = Target()) OnTrigger(*target);
}

void Buff::Boom(float ratio) {
    if (const CharacterPtr target = Target()) OnBoom(*target, ratio);
    Demount();
}

void Buff::Demount() {
    // Clearing the flag first makes a repeated or nested call return at once.
    if (!std::exchange(_isMounted, false)) return;
    const BuffPtr self = shared_from_this();
    for (const BuffPtr& subBuff : std::exchange(_subBuffList, {})) subBuff->Demount();
    if (const CharacterPtr target = Target()) {
        target->DemountBuff(self);
        OnDemount(*target);
    } else {
        PlayerManager::Instance().DemountBuff(self);
    }
    // Comes last, as the hooks above may still need the target and origin that OnDeSpawn clears.
    PoolManager::DeSpawn(self);
}

void Buff::OwnerUseSkill(const CharacterPtr& user) {
    if (user == Target()) Demount();
}

void Buff::OnOriginDeath(const CharacterPtr& dead) {
    if (dead == _origin) Demount();
}

void Buff::OnDeSpawn() {
    _origin = nullptr;
    _target.reset();
    _layer = 0;
    OriginSkillId = -1;
}

std::size_t Buff::ValueCount() const { return m_ValueList.empty() ? m_Cfg->FormulaList.size() : m_ValueList.size(); }

std::optional<float> Buff::ValueAt(std::size_t index) const {
    if (index >= ValueCount()) return std::nullopt;
    if (!m_ValueList.empty()) return m_ValueList[index];
    try {
        // A buff that nobody cast, such as a tower's, reads its carrier as the owner.
        const CharacterPtr owner = _origin ? _origin : Target();
        return FormulaCalculator::Instance().Calculate(m_Cfg->FormulaList[index], UidOf(owner), UidOf(Target()));
    } catch (const FormulaError& error) {
        AdvDebug::Error(fmt::format("Buff公式错误,buffId:{} {}", BuffId(), error.what()));
        return std::nullopt;
    }
}
