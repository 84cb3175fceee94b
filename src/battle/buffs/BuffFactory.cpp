/*
 * Maps a row's buff type to the class that carries it out and takes an object from that class's
 * pool. The object is not ready for use: it may hold fields from an earlier life until Init sets
 * them, and it affects nobody before Mount.
 */
#include "battle/buffs/BuffFactory.h"

#include "battle/buffs/ModifierBuffs.h"
#include "battle/buffs/OverTimeBuffs.h"
#include "battle/buffs/StateBuffs.h"

BuffPtr BuffFactory::CreateBuff(E_BuffType buffType) {
    switch (buffType) {
        case E_BuffType::None: return PoolManager::Spawn<NoneBuff>();
        case E_BuffType::Damage: return PoolManager::Spawn<DamageBuff>();
        case E_BuffType::Attribute: return PoolManager::Spawn<AttributeBuff>();
        case E_BuffType::Stun: return PoolManager::Spawn<StunBuff>();
        case E_BuffType::Recouver: return PoolManager::Spawn<RecoverBuff>();
        case E_BuffType::Shield: return PoolManager::Spawn<ShieldBuff>();
        case E_BuffType::HpRatio: return PoolManager::Spawn<HpRatioBuff>();
        case E_BuffType::IgnoreStatusType: return PoolManager::Spawn<IgnoreStatusTypeBuff>();
        case E_BuffType::ModifierAttrToAttr: return PoolManager::Spawn<ModifierAttributeToAttributeBuff>();
        case E_BuffType::MountSkill: return PoolManager::Spawn<MountSkillBuff>();
    }
    // Reached by a value that no case names; MountRow then mounts nothing.
    return nullptr;
}
