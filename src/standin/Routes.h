#pragma once

#include <map>
#include <string_view>
#include <variant>

#include "standin/features/Accounts.h"

namespace standin {

/// A handler gives the reply's "data" or throws a Refusal. Most work on the caller's role, which is saved afterwards.
using RoleHandler = Json (*)(Role&, const Form&);
using AccountHandler = Json (*)(const accounts::Visit&, const Form&);
using RouteTable = std::map<std::string_view, std::variant<RoleHandler, AccountHandler>>;

const RouteTable& Routes();

}  // namespace standin
