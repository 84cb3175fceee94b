#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// A role's life: its making, the passing of its days, entering the game and the heartbeat.
namespace standin::entry {

Role NewRole(const std::string& name, int avatar, Time now);
/// Lets the time since the last request pass.
void CatchUp(Role& role, Time now);

Json Info(Role& role, const Form& form);
Json Heartbeat(Role& role, const Form& form);

}  // namespace standin::entry
