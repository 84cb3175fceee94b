#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

class Node;

// One live effect: at a place of its own, or following a fighter. A life of 0 or less lasts until it is destroyed.
class EffectCtrl {
public:
    EffectCtrl(std::string effectName, Node* effect, int lifeTimeMs);

    // With followRotate the effect and its offset are mirrored along with the fighter.
    void Attach(CharacterPtr owner, Vec2 offest, bool followRotate);
    const CharacterPtr& Owner() const { return _owner; }
    // Null once the effect is over.
    Node* Go() const;

    void ResetLife(int lifeTimeMs);
    void RePlay(int lifeTimeMs);
    void Update(int deltaMs);
    void Dispose();

    const std::string EffectName;

private:
    void Follow();

    Handle<Node> _effect;
    CharacterPtr _owner;
    Vec2 _offest{};
    bool _followRotate = false;
    int _lifeTimeMs;
    int _timeCount = 0;
};
