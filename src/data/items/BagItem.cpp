/*
 * Changes the count of an item and announces it as a BagItemCountChange event, and orders items by
 * unique id or by grade. The event carries shared_from_this, which throws std::bad_weak_ptr unless
 * a shared_ptr already owns the item.
 */
#include "data/items/BagItem.h"

#include "data/config/ItemTables.h"
#include "engine/core/Numbers.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"

namespace {

// An item whose id has no row ranks as grade 0.
int GradeOf(const BagItem& item) {
    const ItemCfg* cfg = item.Cfg();
    return cfg ? cfg->Grade : 0;
}

}  // namespace

BagItem::BagItem(int baseId, std::string uid, ::ItemType type) : ID(std::move(uid)), BaseID(baseId), ItemType(type) {}

const ItemCfg* BagItem::Cfg() const { return ItemCfg::GetDataById(BaseID); }

void BagItem::ChangeCount(int64_t delta) {
    Count = SaturatingAdd(Count, delta);
    // One without a unique id changes silently here, whereas SetCount announces it too.
    if (!ID.empty()) ActionManager::Instance().Invoke(EventKey::BagItemCountChange, {shared_from_this()});
}

void BagItem::SetCount(int count) {
    Count = count;
    ActionManager::Instance().Invoke(EventKey::BagItemCountChange, {shared_from_this()});
}

bool BagItem::SortBagItemByTimeInc(const BagItem& a, const BagItem& b) { return a.ID < b.ID; }
bool BagItem::SortBagItemByTimeDec(const BagItem& a, const BagItem& b) { return b.ID < a.ID; }

// Equal grades fall back to ascending ID in both grade orderings, so Dec is not simply Inc
// reversed.
bool BagItem::SortBagItemByGradeInc(const BagItem& a, const BagItem& b) {
    return GradeOf(a) != GradeOf(b) ? GradeOf(a) < GradeOf(b) : a.ID < b.ID;
}

bool BagItem::SortBagItemByGradeDec(const BagItem& a, const BagItem& b) {
    return GradeOf(a) != GradeOf(b) ? GradeOf(a) > GradeOf(b) : a.ID < b.ID;
}
