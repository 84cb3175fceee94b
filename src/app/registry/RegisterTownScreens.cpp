/*
 * Registers the town: its overview, the building pages, recipes and the choice of workers. Seven
 * screens go to PanelRegistry; the building pages and the items on them go to ComponentRegistry.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/town/buildings/BuildItem.h"
#include "screens/town/buildings/BuildingPages.h"
#include "screens/town/buildings/CanteenPanel.h"
#include "screens/town/buildings/CollectionItem.h"
#include "screens/town/buildings/UIBuildingListPanel.h"
#include "screens/town/buildings/UIResolvePanel.h"
#include "screens/town/overview/BuildingRoot.h"
#include "screens/town/overview/TownDrag.h"
#include "screens/town/overview/UIBuildingUpgradePanel.h"
#include "screens/town/overview/UITownPanel.h"
#include "screens/town/overview/UpgradeNeedItem.h"
#include "screens/town/recipes/ConsumableItem.h"
#include "screens/town/recipes/UIBuffSelectPanel.h"
#include "screens/town/recipes/UIBuildPanel.h"
#include "screens/town/workers/MonsterGirlItem.h"
#include "screens/town/workers/UIMonsterGirlSelectPanel.h"
#include "ui/PanelRegistry.h"

void RegisterTownScreens() {
    // Screens
    PanelRegistry::Add<UITownPanel, UIBuildingUpgradePanel, UIBuildingListPanel, UIResolvePanel>();
    // These three are full screens, unlike the building pages below.
    PanelRegistry::Add<UIBuildPanel, UIBuffSelectPanel, UIMonsterGirlSelectPanel>();

    // The overview
    ComponentRegistry::Add<BuildingRoot, TownDrag, UIBuildingItem, BuildIconItem, UIBuindingUpgradeItem,
                           UpgradeNeedItem>();

    // The pages and what is on them
    ComponentRegistry::Add<SmithyPanel, LibraryPanel, CanteenPanel, BankPanel>();
    // Like the four pages before them, these are components despite the Panel in their names, and
    // PanelRegistry gets no entry for them here.
    ComponentRegistry::Add<WritingRoomPanel, TimberMillPanel, QuarryPanel, GameLandPanel>();
    // A list and its items are separate types, so BuildItem and BuildItemList both need an entry,
    // as do the two for monster girls.
    ComponentRegistry::Add<BuildingType, BuildItem, BuildItemList, CollectionItem, MonsterGirlItem,
                           MonsterGirlItemList>();
    ComponentRegistry::Add<ConsumableItem, FormulaItem, UIBuffSelectItem>();
}
