#pragma once

#include <string>
#include <vector>

#include "data/config/GlobalConst.h"
#include "standin/rules/Role.h"

namespace standin {

/// From a table's "item:count" texts.
Amounts ParseAmounts(const std::vector<std::string>& texts);
/// From a table's item, count, item, count ... numbers.
Amounts PairAmounts(const std::vector<int>& numbers);
Amounts Times(Amounts amounts, int64_t factor);

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

ItemType KindOf(int itemId);
bool IsEquipment(int itemId);
/// The E_SlotType that a piece is worn in.
int SlotOf(const Item& piece);

int64_t Held(const Role& role, int itemId);
Item& OwnItem(Role& role, const std::string& uid);
Item& OwnItem(Role& role, const std::string& uid, ItemType kind);
int PlayerLevel(const Role& role);

// These change the bag and give the changes in the form that the client merges into its own.

Items Grant(Role& role, const Amounts& gains);
/// Refuses what the player cannot afford.
Items Charge(Role& role, const Amounts& costs);
/// Takes so many of that very stack or piece.
Items Spend(Role& role, const std::string& uid, int64_t count);
/// Counts one more attempt of today, and charges for it once the free ones are used up.
Items PayForAttempt(Role& role, const DailyAttempts& rule, int& used);

}  // namespace standin
