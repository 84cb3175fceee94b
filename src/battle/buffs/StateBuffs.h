#pragma once

#include <vector>

#include "battle/buffs/Buff.h"

// Carries only what every buff has: an icon, a status type, sub-buffs and a life.
class NoneBuff : public Buff {};

// Stops the target from acting. A flag, not a count: the first stun to end frees the target.
class StunBuff : public Buff {
    void OnMount(Character& target) override;
    void OnDemount(Character& target) override;
};

// Holds an amount that no damage rule spends yet.
class ShieldBuff : public Buff {
public:
    float ResidueShield() const { return _value; }
    void SetResidueShield(float value);

private:
    void OnInit(Character&) override { _value = ValueAt(0).value_or(0); }
    void OnMount(Character& target) override;
    void OnDemount(Character& target) override;

    float _value = 0;
};

// The target refuses new buffs of the status types in Value1.
class IgnoreStatusTypeBuff : public Buff {
    void OnMount(Character& target) override;
    void OnDemount(Character& target) override;
    std::vector<int> TypeList() const;
};

// Grants skill Value1[0] at level Value1[1].
class MountSkillBuff : public Buff {
    void OnMount(Character& target) override;
    void OnDemount(Character& target) override;

    SkillPtr _skill;
};
