/*
 * Shows either the count of free attempts or the price of the next one, never both, and answers
 * whether an attempt can start.
 */
#include "screens/hero/challenge/AttemptCounter.h"

#include "data/config/GlobalConst.h"
#include "data/items/ItemHandle.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/items/RewardItem.h"

void AttemptCounter::Describe(Fields& field) {
    field("countText", _countText);
    field("costItem", _costItem);
}

bool AttemptCounter::Refresh(const DailyAttempts& attempts, int used) {
    const int free = attempts.FreeTimes();
    const std::optional<ItemAmount> cost = attempts.NextCost(used);
    _countText->SetActive(!cost);
    _costItem->SetActive(cost.has_value());
    if (!cost) {
        // The maximum keeps the count from going negative: 7 used of 5 free reads "0/5", and the
        // answer is false.
        _countText->Text = Format("{0}/{1}", std::max(free - used, 0), free);
        return used < free;
    }
    _costItem->Init(ItemHandle::CreateTmpBagItem(cost->Id, cost->Count));
    return ItemHandle::GetItemCount(cost->Id) >= cost->Count;
}
