/*
 * Keeps the player's items in a list, in order of arrival, with a second index by unique id for
 * those that have one. Both hold the same shared items, so each removal has to touch both.
 * Arriving items are merged into an existing stack where there is one, and a stack that runs out
 * is removed through the count event that the bag listens to.
 */
#include "data/items/BagManager.h"

#include "data/config/GlobalConstData.h"
#include "engine/core/Lists.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"

namespace {

constexpr int UnlistedItemIds[] = {GlobalConstData::ExpItemId, 4};

}  // namespace

void BagManager::OnInit() {
    ActionManager::Instance().AddListener(EventKey::BagItemCountChange, this, &BagManager::RemoveEmptyItem);
}

// Also sets UniqueIdStart back to 0, so the next GenNewUniqueId gives 1.
void BagManager::Init() {
    _globalBagData = {};
    _byUniqueId.clear();
}

bool BagManager::AddBagItem(const BagItemPtr& item) {
    const BagItemPtr stack = StackOf(*item);
    if (!stack) {
        _globalBagData.BagContent.push_back(item);
        if (!item->ID.empty()) _byUniqueId.emplace(item->ID, item);
        return true;
    }
    // For a stack with a unique id this raises the count event, and RemoveEmptyItem may already
    // have taken it out when the call returns. The local pointer keeps it alive, and removing it a
    // second time below finds nothing to erase.
    stack->ChangeCount(item->Count);
    if (stack->Count <= 0) RemoveBagItem(stack);  // one without a unique id has announced nothing
    return true;
}

void BagManager::RemoveBagItem(const BagItemPtr& item) {
    std::erase(_globalBagData.BagContent, item);
    Forget(item);
}

void BagManager::RemoveBagItem(const BagItemList& items) {
    std::erase_if(_globalBagData.BagContent, [&](const BagItemPtr& held) { return Contains(items, held); });
    // Runs for every item passed in, held or not; Forget ignores those that the index does not
    // hold.
    for (const BagItemPtr& item : items) Forget(item);
}

/// One without a unique id goes with the first such item of its kind.
BagItemPtr BagManager::StackOf(const BagItem& item) const {
    if (!item.ID.empty()) return GetBagItemByUniqueId(item.ID);
    return FirstWhere(_globalBagData.BagContent,
                      [&](const BagItemPtr& held) { return held->ID.empty() && held->BaseID == item.BaseID; });
}

/// An item that was never in the bag may share its unique id with one that is.
void BagManager::Forget(const BagItemPtr& item) {
    // Compares the pointer as well as the id. An item built with a count of 0 announces itself
    // before it is in the bag, and RemoveEmptyItem then ends up here; going by id alone would drop
    // the index entry of the bag's own item.
    const auto held = _byUniqueId.find(item->ID);
    if (held != _byUniqueId.end() && held->second == item) _byUniqueId.erase(held);
}

void BagManager::RemoveEmptyItem(const Args& args) {
    const auto item = args.GetOr<BagItemPtr>(0);
    if (item && item->Count <= 0) RemoveBagItem(item);
}

BagItemPtr BagManager::GetBagItemByUniqueId(std::string_view uid) const {
    const auto held = _byUniqueId.find(std::string(uid));
    return held == _byUniqueId.end() ? nullptr : held->second;
}

BagItemList BagManager::GetBagItemByBaseId(int baseId) const {
    const BagItemPtr first =
        FirstWhere(_globalBagData.BagContent, [&](const BagItemPtr& item) { return item->BaseID == baseId; });
    return first ? BagItemList{first} : BagItemList();
}

// Unlike the overload for several types, this one keeps the items in UnlistedItemIds.
BagItemList BagManager::GetBagItemListByItemType(ItemType type) const {
    return Where(_globalBagData.BagContent, [&](const BagItemPtr& item) { return item->ItemType == type; });
}

BagItemList BagManager::GetBagItemListByItemType(const std::vector<ItemType>& types) const {
    return Where(_globalBagData.BagContent, [&](const BagItemPtr& item) {
        return Contains(types, item->ItemType) && !Contains(UnlistedItemIds, item->BaseID);
    });
}
