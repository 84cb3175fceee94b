/*
 * Registers the screens and components for girls and their eggs. The screens, from the girl list
 * to the egg panels, go to PanelRegistry; the slots and items shown inside them go to
 * ComponentRegistry.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/town/eggs/EggSlot.h"
#include "screens/town/eggs/UIEggListPanel.h"
#include "screens/town/eggs/UIGirlEggPanel.h"
#include "screens/town/girls/GirlExpItem.h"
#include "screens/town/girls/UIGetGirlPanel.h"
#include "screens/town/girls/UIGirlDataPanel.h"
#include "screens/town/girls/UIGirlPanel.h"
#include "screens/town/girls/UIGirlResolvePanel.h"
#include "screens/town/girls/UIGirlUpgradePanel.h"
#include "screens/town/girls/UIQuickResolveGirlPanel.h"
#include "screens/town/girls/UISelectGirlPanel.h"
#include "screens/town/girls/UITalentEntryPanel.h"
#include "screens/town/girls/UIWarehouseGirlPanel.h"
#include "ui/PanelRegistry.h"

// Called from RegisterEverything, before the start scene exists. A new screen belongs in the first
// group, a new part of a screen in the second.
void RegisterGirlScreens() {
    // Screens
    PanelRegistry::Add<UIGirlPanel, UIWarehouseGirlPanel, UISelectGirlPanel, UIGirlDataPanel, UIGetGirlPanel>();
    PanelRegistry::Add<UIGirlUpgradePanel, UITalentEntryPanel, UIGirlResolvePanel, UIQuickResolveGirlPanel>();
    PanelRegistry::Add<UIGirlEggPanel, UIEggListPanel>();

    // Components
    ComponentRegistry::Add<EggSlot, GirlExpItem, GirlTalentItem, GirlUnlockSkillItem, RaceToggleItem>();
}
