#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The main line, the daily quests and the newcomer's seven days.
namespace standin::quests {

int MainProgress(const Role& role);
/// Takes yesterday's activity points away and counts the login.
void StartDay(Role& role);

Json ClaimMain(Role& role, const Form& form);
Json DailyList(Role& role, const Form& form);
Json ClaimDaily(Role& role, const Form& form);
Json ClaimDailyMilestone(Role& role, const Form& form);
Json ClaimAllDaily(Role& role, const Form& form);
Json NewcomerList(Role& role, const Form& form);
Json ClaimNewcomer(Role& role, const Form& form);
Json ClaimNewcomerMilestone(Role& role, const Form& form);
Json ClaimAllNewcomer(Role& role, const Form& form);
Json SignInList(Role& role, const Form& form);
Json SignIn(Role& role, const Form& form);

}  // namespace standin::quests
