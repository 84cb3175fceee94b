#include "screens/town/buildings/BuildingPages.h"

#include "data/town/TownRules.h"
#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "screens/town/buildings/BuildItem.h"
#include "screens/town/buildings/CollectionItem.h"
#include "screens/town/workers/MonsterGirlItem.h"

void BuildingPage::Init() {
    const auto record = TownRules::Record(Type);
    const BuildingData building = record ? *record : BuildingData();
    ShowProduction(building);
    GetNode().GetComponentInChildren<MonsterGirlItemList>(Search::IncludeInactive)->Init(building.GirlList, false, Type);
}

void WorkshopPage::ShowProduction(const BuildingData& building) {
    GetNode().GetComponentInChildren<BuildItemList>(Search::IncludeInactive)->Init(building.BuildList, Type);
}

void GatheringPage::ShowProduction(const BuildingData& building) {
    GetNode().GetComponentInChildren<CollectionItem>(Search::IncludeInactive)->Init(ElementOr(building.BuildList, 0));
}
