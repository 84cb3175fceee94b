#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/hero/equipment/EquipmentItem.h"
#include "screens/hero/role/SimpleAttrItem.h"
#include "screens/hero/skills/ShowSkillItem.h"
#include "screens/hero/skills/SpellSkillItem.h"
#include "screens/hero/skills/UISkillDesPanel.h"
#include "ui/PanelRegistry.h"

void RegisterRoleScreens() {
    PanelRegistry::Add<UISkillDesPanel>();
    ComponentRegistry::Add<EquipmentItem, ShowSkillItem, SimpleAttrItem, SpellSkillItem>();
}
