#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The hero's equipment, slots, skills and look.
namespace standin::hero {

/// Puts the piece on, in place of what was worn there.
void Wear(Role& role, Item& piece);

Json Equip(Role& role, const Form& form);
Json AddSuit(Role& role, const Form& form);
Json Dismantle(Role& role, const Form& form);
Json UpgradeSlot(Role& role, const Form& form);
Json EquipSkill(Role& role, const Form& form);
Json UnequipSkill(Role& role, const Form& form);
Json UpgradeSkills(Role& role, const Form& form);
Json ChangeAvatar(Role& role, const Form& form);

}  // namespace standin::hero
