#pragma once

#include <functional>
#include <string>

#include "battle/formula/FormulaDataStack.h"

// One instruction of a formula: pops its operands and pushes one value.
using OrderExecuter = std::function<void(FormulaDataStack&)>;

// The formula language's vocabulary.
struct ExecuterFactory {
    // The instruction of a token: a number, a name, or "name=value". Throws FormulaError for anything else.
    static OrderExecuter GetExecuter(const std::string& order);
};
