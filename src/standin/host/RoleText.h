#pragma once

#include <string>

#include "standin/rules/Role.h"

namespace standin {

/// A role as the JSON text that is stored. Fields that an older text lacks keep their defaults.
std::string RoleToText(const Role& role);
Role RoleFromText(const std::string& text);

}  // namespace standin
