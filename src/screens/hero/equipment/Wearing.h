#pragma once

#include <string_view>

#include "data/items/BagItem.h"

/// Records in the bag and the store the changes of equipment that the server has accepted.
namespace Wearing {

/// A copy; that of a plain piece for an item that has none.
EquipmentItemData RecordOf(const BagItem& piece);
BagItemPtr OfGirl(std::string_view girlUid, E_SlotType slot);

void PutOnHero(const BagItemPtr& piece, E_SlotType slot);
void PutOnGirl(BagItem& piece, E_SlotType slot, std::string_view girlUid);
/// Leaves an empty place with whichever girl wears it.
void TakeOffGirl(BagItem& piece);
/// Uses up one stone of the stack.
void AddSuit(BagItem& piece, BagItem& stones);

}  // namespace Wearing
