/*
 * Fills a building's page from the record TownRules holds for its type, or from a blank one when
 * there is none. Init picks the record and each page's Show hands its parts to child lists, found
 * even while inactive, so a page can be filled before it is switched on.
 */
#include "screens/town/buildings/BuildingPages.h"

#include "data/town/TownRules.h"
#include "engine/scene/Node.h"
#include "screens/town/buildings/BuildItem.h"
#include "screens/town/buildings/CollectionItem.h"
#include "screens/town/workers/MonsterGirlItem.h"

void BuildingPage::Init() {
    const auto record = TownRules::Record(Type);
    Show(record ? *record : BuildingData());
}

void BuildingPage::ShowWorkers(const BuildingData& building) const {
    GetNode().GetComponentInChildren<MonsterGirlItemList>(Search::IncludeInactive)->Init(building.GirlList, false, Type);
}

void WorkshopPage::Show(const BuildingData& building) {
    GetNode().GetComponentInChildren<BuildItemList>(Search::IncludeInactive)->Init(building.BuildList, Type);
    ShowWorkers(building);
}

void GatheringPage::Show(const BuildingData& building) {
    // front() on an empty list is undefined, so the slot is tested first.
    const bool hasSlot = !building.BuildList.empty();
    if (hasSlot) GetNode().GetComponentInChildren<CollectionItem>(Search::IncludeInactive)->Init(building.BuildList.front());
    if (hasSlot || Type == E_BuildingType::Bank) ShowWorkers(building);
}
