#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The income that the furthest stage pays by the minute.
namespace standin::idle {

/// Pays for the whole minutes since the last payment. A role that has never entered the game is owed nothing.
Items Collect(Role& role);

Json QuickInfo(Role& role, const Form& form);
Json Quick(Role& role, const Form& form);

}  // namespace standin::idle
