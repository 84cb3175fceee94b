#pragma once

#include "data/items/BagItem.h"
#include "engine/core/Action.h"

/// What dismantling by hand and in bulk share.
namespace Dismantling {

/// The hero's or the girls' equipment that nobody wears, in bag order. Every piece has a table row.
BagItemList SparePieces(bool isPlayer);

/// Once the server has agreed, the pieces leave the bag and the smithy's list, and then `onDone` runs.
void Send(const BagItemList& pieces, Action onDone = nullptr);

}  // namespace Dismantling
