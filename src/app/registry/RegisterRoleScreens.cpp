/*
 * Registers the role, equipment and skill screens, one pair of calls for each of the three: the
 * first call lists the panels, the second the components that go with them.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/hero/equipment/EquipmentItem.h"
#include "screens/hero/equipment/UIEquipmentPanel.h"
#include "screens/hero/equipment/UISlotUpgradePanel.h"
#include "screens/hero/equipment/UISuitPanel.h"
#include "screens/hero/equipment/UISuitStonePanel.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "screens/hero/role/UIRolePanel.h"
#include "screens/hero/role/UISkinPanel.h"
#include "screens/hero/skills/ShowSkillItem.h"
#include "screens/hero/skills/SkillLockGo.h"
#include "screens/hero/skills/SpellSkillItem.h"
#include "screens/hero/skills/UISkillDesPanel.h"
#include "screens/hero/skills/UISkillPanel.h"
#include "screens/hero/skills/UISkillTipsExtend.h"
#include "ui/PanelRegistry.h"

void RegisterRoleScreens() {
    PanelRegistry::Add<UIRolePanel, UISkinPanel>();
    ComponentRegistry::Add<AvatarItem, SimpleAttrItem>();

    PanelRegistry::Add<UIEquipmentPanel, UISlotUpgradePanel, UISuitPanel, UISuitStonePanel>();
    // UISlotUpgradeItem is a component in spite of its UI prefix; the screen is
    // UISlotUpgradePanel.
    ComponentRegistry::Add<EquipmentItem, SuitItem, UISlotUpgradeItem>();

    PanelRegistry::Add<UISkillDesPanel, UISkillPanel>();
    // UISkillTipsExtend is likewise a component, not a screen. SkillSlotItem has no header of its
    // own name above.
    ComponentRegistry::Add<ShowSkillItem, SkillLockGo, SkillSlotItem, SpellSkillItem, UISkillTipsExtend>();
}
