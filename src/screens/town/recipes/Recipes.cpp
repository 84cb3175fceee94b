/*
 * Decides whether a recipe is locked and how its order reaches the server. Order sends at once
 * unless a dish is already being served, in which case the same send waits for the player's
 * confirmation.
 */
#include "screens/town/recipes/Recipes.h"

#include "data/town/TownRules.h"
#include "engine/core/Text.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "ui/TipHandle.h"

namespace Recipes {

E_BuildingType BuildingOf(const FormulaCfg& recipe) { return static_cast<E_BuildingType>(recipe.Group_Arc); }

// A recipe with UnlockLevel 3 is locked at level 2 and open from level 3.
bool IsLocked(const FormulaCfg& recipe) { return TownRules::Level(BuildingOf(recipe)) < recipe.UnlockLevel; }

void ExplainLock(const FormulaCfg& recipe) {
    const E_BuildingType type = BuildingOf(recipe);
    const std::string name = TownRules::BuildingName(type, TownRules::Level(type));
    TipHandle::ShowSmallTip(Format(TextHandle::GetText("{0} {1}级解锁"), name, recipe.UnlockLevel));
}

void Order(const FormulaCfg& recipe, int slot, int count, Action onReplaced) {
    // Copies the ids rather than the recipe reference, because the dialog may run this after Order
    // has returned.
    const auto send = [building = recipe.Group_Arc, slot, id = recipe.Id, count] {
        GameClientManager::Instance().StartBuild(building, slot, id, count);
    };
    const auto canteen = TownRules::Record(E_BuildingType::Canteen);
    // Orders for other buildings never ask, nor does a canteen without a record or a current
    // order.
    const bool replacesDish = BuildingOf(recipe) == E_BuildingType::Canteen && canteen && TownRules::HasOrder(*canteen);
    if (!replacesDish) return send();

    const auto replace = [send, onReplaced] {
        send();
        onReplaced();
    };
    TipHandle::ShowEnterTip("提示", "当前有buff正在生效中,是否替换?\n(替换后不会返还消耗材料)", replace, true);
}

}  // namespace Recipes
