/*
 * Maps dropdown values to orders and sorts lists of items by one column of their table rows, with
 * stable sorts so that ties stay as they came.
 */
#include "data/items/ItemOrder.h"

#include <algorithm>
#include <functional>

#include "data/config/ItemTables.h"

ItemOrder BagListOrder(int dropdownValue) {
    const ItemOrder order{dropdownValue};
    // Value 5, LevelDescending, comes back as 3, GradeDescending; other values pass through.
    return order == ItemOrder::LevelDescending ? ItemOrder::GradeDescending : order;
}

BagItemList SortedItems(BagItemList items, ItemOrder order) {
    const auto sortBy = [&](int ItemCfg::*column, int sign) {
        std::ranges::stable_sort(items, std::less(), [=](const BagItemPtr& item) {
            const ItemCfg* cfg = item->Cfg();
            // With sign -1, grades 2 and 5 give keys -2 and -5, so 5 comes first and ties still
            // keep their order. An item without a row sorts as 0.
            return cfg ? sign * cfg->*column : 0;
        });
    };
    switch (order) {
        case ItemOrder::Oldest: break;
        case ItemOrder::Newest: std::ranges::reverse(items); break;
        case ItemOrder::GradeAscending: sortBy(&ItemCfg::Grade, 1); break;
        case ItemOrder::GradeDescending: sortBy(&ItemCfg::Grade, -1); break;
        case ItemOrder::LevelAscending: sortBy(&ItemCfg::Lv, 1); break;
        case ItemOrder::LevelDescending: sortBy(&ItemCfg::Lv, -1); break;
    }
    return items;
}
