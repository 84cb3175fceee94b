/*
 * Sorts four swords by every order value from 0 to 6 and compares the resulting ids.
 */
#include "data/items/ItemOrder.h"

#include "data/StoreTest.h"

using ItemOrderTest = StoreTest;

TEST_F(ItemOrderTest, EqualItemsKeepTheirBagOrderInBothDirections) {
    const BagItemList items{Give(Sword10G2, 1, "a"), Give(Sword11G2, 1, "b"), Give(Sword10G3, 1, "c"), Give(Sword11G1, 1, "d")};
    // Value 3 puts the highest grade first, yet a stays ahead of b, so it is not value 2 reversed.
    const char* expected[] = {"abcd", "dcba", "dabc", "cabd", "acbd", "bdac", "abcd"};
    for (int value = 0; value < std::ssize(expected); ++value) {
        std::string ids;
        for (const BagItemPtr& item : SortedItems(items, ItemOrder{value})) ids += item->ID;
        EXPECT_EQ(ids, expected[value]) << value;
    }
}
