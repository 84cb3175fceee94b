/*
 * Keeps the player's own buffs by id, one for each, so mounting a second with the same id replaces
 * the entry.
 */
#include "battle/buffs/PlayerManager.h"

#include "battle/buffs/Buff.h"

BuffPtr PlayerManager::GetBuff(int buffId) const {
    const auto entry = _buffDict.find(buffId);
    return entry == _buffDict.end() ? nullptr : entry->second;
}

void PlayerManager::MountBuff(const BuffPtr& buff) { _buffDict[buff->BuffId()] = buff; }

void PlayerManager::DemountBuff(const BuffPtr& buff) { DemountBuffById(buff->BuffId()); }

void PlayerManager::RemoveBuffLayer(int buffId, int layer) {
    if (const BuffPtr buff = GetBuff(buffId)) buff->RemoveLayer(layer);
}

void PlayerManager::ClearBuffs() {
    // Loops over a copy, since Demount erases entries from _buffDict.
    for (const auto& [id, buff] : std::map(_buffDict)) buff->Demount();
}
