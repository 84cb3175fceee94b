#pragma once

#include <string>
#include <string_view>

#include "data/items/BagItem.h"

class Json;

// What reply handlers do with lists of items and girls. Elements that name nothing known are logged and left out.

// Into the bag, and the gains into a reward popup.
void GrantItems(const Json& items, std::string_view titleId = "恭喜获得");
// The handlers of replies that bring nothing but an "item_list".
void OnGetReward(const Json& reply);
void OnResolveItem(const Json& reply);

// What `read` makes of each element, outside the bag.
BagItemList ReadItems(const Json& elements, BagItemPtr (*read)(const Json&));
// Puts each item into the bag, silently, and gives copies of them for display.
BagItemList AddItems(const Json& items);

// Does nothing while a reward popup is open.
void OpenRewardPopup(const BagItemList& items, const std::string& title);
// Takes a price that the server has charged without listing it.
void Spend(int itemId, int count);
