/*
 * Decides whether a mount request is refused, adds a layer to a buff already there, or creates a
 * new one. Both MountBuff overloads look up the row, check the nesting depth and settle the side,
 * then share MountRow. Lookups go to the target, or to PlayerManager when there is none.
 */
#include "battle/buffs/BuffHandle.h"

#include "battle/Nesting.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffFactory.h"
#include "battle/buffs/PlayerManager.h"
#include "battle/fighters/Character.h"
#include "data/config/SkillTables.h"

namespace {

BuffPtr MountRow(const BuffCfg& cfg, const CharacterPtr& origin, E_CharacterType side, const CharacterPtr& target,
                 int originSkillId, const std::vector<float>& valueList) {
    if (target && (target->IsDisposed() || target->IsIgnoreBuff(cfg.StatusType))) return nullptr;
    if (const BuffPtr existing = BuffHandle::FindBuff(target, cfg.Id)) {
        // With Stacking 3, a repeated cast adds a layer; with 1, it replaces the buff.
        if (cfg.Stacking > 1) {
            existing->AddLayer(origin, 1, valueList);
            return existing;
        }
        // The old buff must go before the new one is mounted: PlayerManager erases by id, so a
        // later demount would remove the newcomer.
        existing->Demount();
    }
    const BuffPtr buff = BuffFactory::CreateBuff(cfg.BuffType);
    if (!buff) return nullptr;
    buff->Init(cfg, origin, side, target, originSkillId, valueList);
    buff->Mount();
    return buff;
}

}  // namespace

BuffPtr BuffHandle::MountBuff(int buffId, const CharacterPtr& origin, const CharacterPtr& target, int originSkillId,
                              const std::vector<float>& valueList) {
    const Nesting nesting;
    const BuffCfg* cfg = BuffCfg::GetDataById(buffId);
    if (!cfg || nesting.TooDeep() || (target && target->IsDeath())) return nullptr;
    // A cast without an origin counts as the heroes'.
    const E_CharacterType side = origin ? origin->CharacterType : E_CharacterType::Hero;
    return MountRow(*cfg, origin, side, target, originSkillId, valueList);
}

BuffPtr BuffHandle::MountBuff(int buffId, E_CharacterType side, const CharacterPtr& target,
                              const std::vector<float>& valueList) {
    const Nesting nesting;
    const BuffCfg* cfg = BuffCfg::GetDataById(buffId);
    // With no origin, formulas take the target as their owner.
    return cfg && !nesting.TooDeep() ? MountRow(*cfg, nullptr, side, target, -1, valueList) : nullptr;
}

BuffPtr BuffHandle::FindBuff(const CharacterPtr& target, int buffId) {
    return target ? target->GetBuff(buffId) : PlayerManager::Instance().GetBuff(buffId);
}
