#pragma once

#include "data/config/Enums.h"
#include "data/config/TownTables.h"
#include "engine/core/Action.h"

/// The rules of ordering a recipe that the build dialog and the dish picker share.
namespace Recipes {

E_BuildingType BuildingOf(const FormulaCfg& recipe);
bool IsLocked(const FormulaCfg& recipe);
/// Tells the player which level of its building unlocks the recipe.
void ExplainLock(const FormulaCfg& recipe);

/// Sends the order. When it would replace the dish that is being served it asks first, and after a yes also runs
/// `onReplaced`.
void Order(const FormulaCfg& recipe, int slot, int count, Action onReplaced);

}  // namespace Recipes
