#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The eight buildings: orders, gathering, the canteen, workers and upgrades.
namespace standin::town {

/// Founds the buildings that have been unlocked and lets all of them work until now.
void CatchUp(Role& role);
/// Takes the girl off her post, if she has one.
void Release(Role& role, const std::string& uid);

Json Info(Role& role, const Form& form);
Json Build(Role& role, const Form& form);
Json Cancel(Role& role, const Form& form);
Json Collect(Role& role, const Form& form);
Json CollectAll(Role& role, const Form& form);
Json Assign(Role& role, const Form& form);
Json Dismiss(Role& role, const Form& form);
Json Upgrade(Role& role, const Form& form);

}  // namespace standin::town
