#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/core/Geometry.h"
#include "engine/core/Singleton.h"

// Makes effects from the templates under Prefabs/Effects and times them on the fixed step.
// An empty name gives no effect; neither does a missing template, which is logged.
class EffectManager : public Singleton<EffectManager> {
public:
    EffectPtr CreateEffect(const std::string& effectName, Vec2 pos, int lifeTimeMs, float scaleRatio = 1);
    // A fighter carries one effect of a name at most: asking for it again restarts it.
    EffectPtr CreateEffect(const std::string& effectName, const CharacterPtr& owner, bool rotate, Vec2 offest,
                           int lifeTimeMs, float scaleRatio = 1);
    void DestroyEffect(const EffectPtr& ctrl);
    void Update(int deltaMs);
    void Dispose();

    // Notes that a side has used an effect, for ResetEffectPool.
    void RecordEffect(E_CharacterType side, const std::string& effectName) { _effectDict[side].insert(effectName); }
    // Drops the pools of the noted effects that are not listed, and preloads so many of those that are.
    void ResetEffectPool(const std::map<std::string, int>& counts);

private:
    std::vector<EffectPtr> _ctrlList;
    std::map<E_CharacterType, std::set<std::string>> _effectDict;
};
