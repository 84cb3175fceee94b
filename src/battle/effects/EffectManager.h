#pragma once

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

private:
    std::vector<EffectPtr> _ctrlList;
};
