#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/BagItem.h"

class Json;
struct ItemCfg;

struct RewardItemInfo {
    int ItemId = 0;
    int ItemCount = 0;
};

/// The way items enter the game: from server objects into the bag, and from table texts onto the screen.
class ItemHandle {
public:
    /// Null (and logged) for an object that names no known item. Changes no state, so it suits other players' items.
    static BagItemPtr ReadBagItem(const Json& object);
    /// ReadBagItem, and a piece that is worn becomes the player's equipment of its slot.
    static BagItemPtr CreateNewBagItem(const Json& object);
    /// Puts the item in the bag and announces it; null is ignored.
    static void AddNewBagItem(const BagItemPtr& item);
    static void RefreshReadState(const BagItem& item);

    /// Display items, from "id:count" texts. A malformed text or an unknown id is logged and gives null or no entry.
    static BagItemPtr CreateTmpBagItem(std::string_view text);
    static BagItemPtr CreateTmpBagItem(int id, int64_t count);
    static BagItemList CreateTmpBagItem(const std::vector<std::string>& texts);

    static BagItemPtr GetItemByItemId(int itemId);
    /// The player's balance of an item; 0 when the bag has none.
    static int64_t GetItemCount(int itemId);
    static int GetStackMax(ItemType type);

    /// Whether the piece beats what the hero wears in its slot: higher in level or grade and lower in neither.
    static bool IsBetterThanWorn(const ItemCfg& piece);
};
