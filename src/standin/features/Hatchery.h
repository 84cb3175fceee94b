#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// Eggs in the hatching slots.
namespace standin::hatchery {

Json Info(Role& role, const Form& form);
Json Start(Role& role, const Form& form);
Json Stop(Role& role, const Form& form);
Json SpeedUp(Role& role, const Form& form);
Json Collect(Role& role, const Form& form);

}  // namespace standin::hatchery
