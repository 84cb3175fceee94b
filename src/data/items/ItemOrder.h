#pragma once

#include "data/items/BagItem.h"

/// The orders that the item lists offer, by the value of their dropdowns.
enum class ItemOrder { Oldest, Newest, GradeAscending, GradeDescending, LevelAscending, LevelDescending };

/// Takes a list in bag order, which equal items keep. A value that names no order changes nothing.
BagItemList SortedItems(BagItemList items, ItemOrder order);
