/*
 * Goes through the building kinds whenever the component is enabled and sends at most one request,
 * however many unlocked kinds lack a record.
 */
#include "screens/town/overview/BuildingRoot.h"

#include <algorithm>

#include "data/town/TownRules.h"
#include "net/GameClientManager.h"

void BuildingRoot::OnEnable() {
    const auto isUnknown = [](E_BuildingType type) { return !TownRules::Record(type) && TownRules::IsUnlocked(type); };
    if (std::ranges::any_of(TownRules::AllBuildings, isUnknown)) GameClientManager::Instance().GetBuildInfos(0);
}
