#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// Items for the asking: boxes, reward codes and the test tool.
namespace standin::gifts {

Json OpenBox(Role& role, const Form& form);
Json RedeemCode(Role& role, const Form& form);
Json AddItem(Role& role, const Form& form);

}  // namespace standin::gifts
