#pragma once

#include <span>

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The roster of monster girls.
namespace standin::girls {

Girl& OwnGirl(Role& role, const std::string& uid);
bool HasRoom(const Role& role);
/// Adds a new girl of that kind, with talents and skills drawn by lot.
Girl& Recruit(Role& role, int girlId);
/// Puts the piece on her, in place of what she wore there.
void Dress(Role& role, Girl& girl, Item& piece);
/// Fills a team from a list of uids. A place is left empty for a girl who is gone or already in the team.
void LineUp(const Role& role, std::span<std::string> team, const Json& uids);

Json Capture(Role& role, const Form& form);
Json BuyRoom(Role& role, const Form& form);
Json Upgrade(Role& role, const Form& form);
Json Dismantle(Role& role, const Form& form);
Json Equip(Role& role, const Form& form);
Json Unequip(Role& role, const Form& form);

}  // namespace standin::girls
