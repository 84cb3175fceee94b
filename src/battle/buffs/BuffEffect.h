#pragma once

#include <map>
#include <memory>

#include "battle/BattleTypes.h"

struct BuffEffectsCfg;

// A status, such as burning, that a fighter is in while it carries any buff of that status type. It shows the type's
// visual and mounts the type's own buffs, with as many layers as those that raised it have together.
class BuffEffect {
public:
    BuffEffect(int statusType, const CharacterPtr& owner);

    // How many buffs it stands for.
    int Count() const { return _count; }

    void Mount(int lifeTimeMs);
    void AddLayer() { ++_count; }
    void Refresh(int lifeTimeMs);
    // One buff fewer; the last one ends the status.
    void Demount();
    void ForceDemount();
    void Hide() { SetVisible(false); }
    void Show() { SetVisible(true); }

private:
    void SetVisible(bool visible);
    void SyncEffectBuffs();

    const BuffEffectsCfg* _effectCfg;
    std::weak_ptr<Character> _owner;
    std::weak_ptr<EffectCtrl> _mountEffect;
    std::map<int, BuffPtr> _effectBuffDict;
    int _count = 1;
    int _lifeTimeMs = 0;
};
