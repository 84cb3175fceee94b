#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The day boss and the towers. Only fights that were won are reported, so only those use up a try.
namespace standin::challenges {

Json BossInfo(Role& role, const Form& form);
Json BeatBoss(Role& role, const Form& form);
Json TowerInfo(Role& role, const Form& form);
Json ClearFloor(Role& role, const Form& form);
Json SaveTowerTeam(Role& role, const Form& form);

}  // namespace standin::challenges
