#pragma once

#include "data/items/BagItem.h"
#include "engine/core/Action.h"

/// Asks the server to dismantle the girls. Once it has, they leave the bag, what they wore is free again, and
/// `onDone` runs.
void DismantleGirls(const BagItemList& girls, Action onDone);
