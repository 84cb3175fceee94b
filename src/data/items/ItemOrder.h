#pragma once

#include "data/items/BagItem.h"

/// The orders that the item lists offer, by the value of their dropdowns.
enum class ItemOrder { Oldest, Newest, GradeAscending, GradeDescending, LevelAscending, LevelDescending };

/// The bag's lists and the smithy's dismantle list end on a second grade descending where the others sort by level.
ItemOrder BagListOrder(int dropdownValue);

/// Takes a list in bag order, which equal items keep. A value that names no order changes nothing.
BagItemList SortedItems(BagItemList items, ItemOrder order);
