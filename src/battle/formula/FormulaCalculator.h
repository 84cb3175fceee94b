#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/formula/ExecuterFactory.h"
#include "engine/core/Singleton.h"

// Evaluates the formulas of the skill and buff tables, such as "Owner:Attr=5*1.5", against the fighters in battle.
// Infix + - * / < (smaller of) > (larger of) and brackets join operands; an operand is postfix tokens joined by ':'.
class FormulaCalculator : public Singleton<FormulaCalculator> {
public:
    // An empty formula gives 0; a faulty one throws FormulaError.
    float Calculate(const std::string& formula, std::int64_t ownerUid, std::int64_t targetUid);

private:
    std::unordered_map<std::string, std::vector<OrderExecuter>> _programs;
};
