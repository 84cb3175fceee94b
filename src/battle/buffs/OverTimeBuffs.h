#pragma once

#include <optional>

#include "battle/buffs/Buff.h"

// Spreads a total, which grows with each layer, over the seconds of its life.
class OverTimeBuff : public Buff {
protected:
    virtual void Apply(float amount) = 0;

private:
    void OnInit(Character& target) override;
    void OnAddLayer(Character& target) override;
    void OnTrigger(Character& target) override;
    void OnBoom(Character& target, float ratio) override;
    std::optional<float> AmountPerSecond() const;

    std::optional<float> _value;
};

class DamageBuff : public OverTimeBuff {
    void Apply(float amount) override;
};

class RecoverBuff : public OverTimeBuff {
    void Apply(float amount) override;
};
