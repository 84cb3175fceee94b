#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/formula/FormulaDataStack.h"
#include "engine/core/Singleton.h"

// One instruction of a formula: pops its operands and pushes one value.
using OrderExecuter = std::function<void(FormulaDataStack&)>;

// The formula language's vocabulary.
class ExecuterFactory : public Singleton<ExecuterFactory> {
public:
    // The instruction of a token: a number, a name, or "name=value". Throws FormulaError for anything else.
    static OrderExecuter GetExecuter(const std::string& order);

private:
    std::shared_ptr<std::string> SharedValue(std::string_view name);

    // Of each kind that takes a value, the value that a token of that kind gave last. A token of the kind that gives
    // none takes this one, whichever formula set it.
    std::map<std::string, std::shared_ptr<std::string>, std::less<>> _sharedValues;
};
