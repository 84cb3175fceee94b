#pragma once

#include "standin/rules/Form.h"
#include "standin/rules/Role.h"

/// The stores, and top-ups that cost no money.
namespace standin::shop {

void StartDay(Role& role);

Json Info(Role& role, const Form& form);
Json Tab(Role& role, const Form& form);
Json Refresh(Role& role, const Form& form);
Json Buy(Role& role, const Form& form);
Json Pay(Role& role, const Form& form);
Json CheckPay(Role& role, const Form& form);

}  // namespace standin::shop
