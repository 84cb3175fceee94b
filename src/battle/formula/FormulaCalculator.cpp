/*
 * Compiles a formula's text into a postfix program and runs that program on a fresh stack for each
 * calculation. Programs are cached under the exact text, so tokens are looked up only the first
 * time a formula is met. Operators become tokens like the operands, and ExecuterFactory supplies
 * the instruction for both.
 */
#include "battle/formula/FormulaCalculator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Text.h"

namespace {

struct OperatorCfg {
    char Name;
    const char* TypeName;
    int Priority;
};

// An opening bracket that is never closed leaves its empty token in the program, where it fails as undefined.
constexpr OperatorCfg Operators[] = {
    {'+', "Add", 1},   {'-', "Sub", 1},   {'*', "Mul", 2}, {'/', "Div", 2},
    {'<', "Min", 998}, {'>', "Max", 998}, {'(', "", -1},   {')', "", 999},
};

// Turns infix text into a postfix program by the shunting-yard method.
class Compiler {
public:
    // "Owner:Attr=5*1.5" becomes Owner, Attr=5, 1.5, Mul. Callable only on a temporary, since it
    // moves the program out and leaves the compiler spent.
    std::vector<OrderExecuter> Compile(const std::string& formula) && {
        for (const char c : formula) {
            if (const auto op = std::ranges::find(Operators, c, &OperatorCfg::Name); op != std::end(Operators)) {
                // The operand read so far must enter the program before its operator is handled,
                // or the postfix order breaks.
                PushString();
                PushOperator(*op);
            } else if (!std::isspace(static_cast<unsigned char>(c))) {
                _operand += c;
            }
        }
        PushString();
        while (!_operatorStack.empty()) PopOperator();
        return std::move(_program);
    }

private:
    void PushString() {
        if (_operand.empty()) return;
        for (const std::string& token : Split(_operand, ':')) _program.push_back(ExecuterFactory::GetExecuter(token));
        _operand.clear();
    }

    // Operators of equal priority are popped first, so 5-2-1 groups as (5-2)-1. In 1+2*3 the
    // waiting Add ranks below Mul and stays, giving 1 2 3 Mul Add. A waiting '(' has priority -1,
    // so no operator pops past it.
    void PushOperator(const OperatorCfg& op) {
        if (op.Name == ')') return CloseBracket();
        while (op.Name != '(' && !_operatorStack.empty() && _operatorStack.back().Priority >= op.Priority) PopOperator();
        _operatorStack.push_back(op);
    }

    void CloseBracket() {
        if (_operatorStack.empty()) throw FormulaError("公式括号不匹配");
        while (!_operatorStack.empty() && _operatorStack.back().Name != '(') PopOperator();
        if (!_operatorStack.empty()) _operatorStack.pop_back();
    }

    void PopOperator() {
        _program.push_back(ExecuterFactory::GetExecuter(_operatorStack.back().TypeName));
        _operatorStack.pop_back();
    }

    std::string _operand;
    std::vector<OperatorCfg> _operatorStack;
    std::vector<OrderExecuter> _program;
};

}  // namespace

float FormulaCalculator::Calculate(const std::string& formula, std::int64_t ownerUid, std::int64_t targetUid) {
    if (Trim(formula).empty()) return 0;
    auto program = _programs.find(formula);
    // Compile runs before the insertion, so a formula that throws is not cached and throws again
    // next time.
    if (program == _programs.end()) program = _programs.emplace(formula, Compiler().Compile(formula)).first;

    FormulaDataStack stack(ownerUid, targetUid);
    for (const OrderExecuter& execute : program->second) execute(stack);
    return stack.Pop();
}
