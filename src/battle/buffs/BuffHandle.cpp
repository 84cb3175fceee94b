#include "battle/buffs/BuffHandle.h"

#include "battle/Nesting.h"
#include "battle/buffs/BuffFactory.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/PlayerManager.h"
#include "battle/fighters/Character.h"
#include "data/config/SkillTables.h"

BuffPtr BuffHandle::MountBuff(int buffId, const CharacterPtr& origin, const CharacterPtr& target, int originSkillId,
                              const std::vector<float>& valueList) {
    const Nesting nesting;
    const BuffCfg* cfg = BuffCfg::GetDataById(buffId);
    if (!cfg || nesting.TooDeep()) return nullptr;
    if (target && (target->IsDeath() || target->IsDisposed() || target->IsIgnoreBuff(cfg->StatusType))) return nullptr;

    if (const BuffPtr existing = FindBuff(target, buffId)) {
        if (cfg->Stacking > 1) {
            existing->AddLayer(origin, 1, valueList);
            return existing;
        }
        existing->Demount();
    }
    const BuffPtr buff = BuffFactory::CreateBuff(cfg->BuffType);
    if (!buff) return nullptr;
    buff->Init(*cfg, origin, target, originSkillId, valueList);
    buff->Mount();
    return buff;
}

BuffPtr BuffHandle::FindBuff(const CharacterPtr& target, int buffId) {
    return target ? target->GetBuff(buffId) : PlayerManager::Instance().GetBuff(buffId);
}
