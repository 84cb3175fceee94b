#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The chapter strip. These requests come from the running battle, which a refusal would stall.
namespace standin::stages {

Json Wave(Role& role, const Form& form);
Json Clear(Role& role, const Form& form);
Json Jump(Role& role, const Form& form);

}  // namespace standin::stages
