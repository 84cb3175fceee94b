#pragma once

#include <map>

#include "battle/BattleTypes.h"
#include "engine/core/Singleton.h"

// The buffs that belong to no fighter but to the player as a whole. Nothing ticks them: they stay until removed.
class PlayerManager : public Singleton<PlayerManager> {
public:
    BuffPtr GetBuff(int buffId) const;
    void MountBuff(const BuffPtr& buff);
    void DemountBuff(const BuffPtr& buff);
    // Forgets the buff without demounting it.
    void DemountBuffById(int buffId) { _buffDict.erase(buffId); }
    void RemoveBuffLayer(int buffId, int layer);
    void ClearBuffs();

private:
    std::map<int, BuffPtr> _buffDict;
};
