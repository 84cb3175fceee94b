#pragma once

#include "engine/scene/Component.h"

class Label;
class RewardItem;
struct DailyAttempts;

/// Shows today's free attempts at a challenge or, once they are used up, the price of the next one.
class AttemptCounter : public Component {
public:
    void Describe(Fields& field) override;

    /// Tells whether the next attempt is free or the player can pay for it.
    bool Refresh(const DailyAttempts& attempts, int used);

private:
    Handle<Label> _countText;
    Handle<RewardItem> _costItem;
};
