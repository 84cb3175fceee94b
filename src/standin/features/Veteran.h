#pragma once

#include "standin/rules/Role.h"

namespace standin {

/// Turns a new role into one late in the game, with every feature open and something to do in each.
void MakeVeteran(Role& role);

}  // namespace standin
