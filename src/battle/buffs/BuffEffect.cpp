/*
 * Keeps one status on a fighter alive for as long as buffs of its type remain, counting them from
 * 1 at construction. Mount creates the visual and SyncEffectBuffs then mounts the status's own
 * buffs; Refresh repeats that sync and prolongs the visual. Without a config row, only the count
 * and the life are kept.
 */
#include "battle/buffs/BuffEffect.h"

#include <algorithm>
#include <utility>

#include "battle/Nesting.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffHandle.h"
#include "battle/effects/EffectCtrl.h"
#include "battle/effects/EffectManager.h"
#include "battle/fighters/Character.h"
#include "data/config/SkillTables.h"
#include "engine/scene/Node.h"

BuffEffect::BuffEffect(int statusType, const CharacterPtr& owner)
    : _effectCfg(BuffEffectsCfg::GetDataById(statusType)), _owner(owner) {}

void BuffEffect::Mount(int lifeTimeMs) {
    _lifeTimeMs = lifeTimeMs;
    if (!_effectCfg) return;
    _mountEffect =
        EffectManager::Instance().CreateEffect(_effectCfg->StartEffects, _owner.lock(), false, {}, lifeTimeMs);
    SyncEffectBuffs();
}

void BuffEffect::Refresh(int lifeTimeMs) {
    // A shorter newcomer does not cut the visual: 3000 after 5000 resets it to 5000.
    _lifeTimeMs = std::max(_lifeTimeMs, lifeTimeMs);
    if (const EffectPtr effect = _mountEffect.lock()) effect->ResetLife(_lifeTimeMs);
    if (_effectCfg) SyncEffectBuffs();
}

void BuffEffect::Demount() {
    if (--_count > 0) return;
    // The count is already 0 here, which stops SyncEffectBuffs from mounting these buffs again.
    for (const auto& [id, buff] : std::exchange(_effectBuffDict, {})) buff->Demount();
    ForceDemount();
}

void BuffEffect::ForceDemount() {
    _count = 0;
    EffectManager::Instance().DestroyEffect(std::exchange(_mountEffect, {}).lock());
}

void BuffEffect::SetVisible(bool visible) {
    const EffectPtr effect = _mountEffect.lock();
    if (effect && effect->Go()) effect->Go()->SetActive(visible);
}

// Raises the effect buffs to the status's layers, never lowers them, and mounts again any that has gone on its own.
void BuffEffect::SyncEffectBuffs() {
    const CharacterPtr owner = _owner.lock();
    int layers = 0;
    for (const BuffPtr& buff : owner->GetBuffByStatusType(_effectCfg->Id)) layers += buff->Layer();

    for (const int id : _effectCfg->EffectsBuff) {
        const Nesting nesting;
        // Tested before each buff, so that none is mounted for a status that has ended meanwhile.
        if (nesting.TooDeep() || _count < 1) return;
        const auto known = _effectBuffDict.find(id);
        const bool isMounted = known != _effectBuffDict.end() && known->second->IsMounted();
        const BuffPtr buff = isMounted ? known->second : BuffHandle::MountBuff(id, owner, owner);
        if (!buff) continue;
        _effectBuffDict[id] = buff;
        // With source buffs of 2 and 3 layers, a new buff at 1 gets 4 more, up to its own stacking
        // limit. A negative difference adds nothing but still refreshes the life.
        buff->AddLayer(owner, layers - buff->Layer());
    }
}
