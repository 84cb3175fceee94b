#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// Ranked fights against the made-up players of FakePlayerCfg.
namespace standin::arena {

/// Mails what the division pays each day, and each week.
void PayWages(Role& role, bool newWeek);

Json Info(Role& role, const Form& form);
Json SaveTeam(Role& role, const Form& form);
Json Report(Role& role, const Form& form);
Json ClaimRewards(Role& role, const Form& form);

}  // namespace standin::arena
