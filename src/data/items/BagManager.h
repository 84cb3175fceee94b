#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/items/BagItem.h"
#include "engine/core/Args.h"
#include "engine/core/Singleton.h"

struct BagData {
    uint32_t UniqueIdStart = 0;
    BagItemList BagContent;  ///< in order of arrival
};

/// The logged-in player's bag. Lookups give new lists of the bag's own items.
class BagManager : public Singleton<BagManager> {
public:
    void Init();

    /// Adds the count to the stack with the same unique id, if there is one, and drops `item`.
    bool AddBagItem(const BagItemPtr& item);
    void RemoveBagItem(const BagItemPtr& item);
    void RemoveBagItem(const BagItemList& items);

    BagItemPtr GetBagItemByUniqueId(std::string_view uid) const;
    const BagItemList& All() const { return _globalBagData.BagContent; }
    /// Holds the first such item only.
    BagItemList GetBagItemByBaseId(int baseId) const;
    BagItemList GetBagItemListByItemType(ItemType type) const;
    /// For the bag screen: leaves out the items that are mere counters.
    BagItemList GetBagItemListByItemType(const std::vector<ItemType>& types) const;

    uint32_t GenNewUniqueId() { return ++_globalBagData.UniqueIdStart; }

protected:
    void OnInit() override;

private:
    void RemoveEmptyItem(const Args& args);
    BagItemPtr StackOf(const BagItem& item) const;
    void Forget(const BagItemPtr& item);

    BagData _globalBagData;
    /// The bag's items that have a unique id, by it: no two share one.
    std::unordered_map<std::string, BagItemPtr> _byUniqueId;
};
