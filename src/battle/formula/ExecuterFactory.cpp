/*
 * Turns one text order of a formula into a function that works on a stack of floats. Each function
 * pops what it needs and pushes one result, so orders run in a row make a postfix calculation: 7,
 * 2, Sub leaves 5. GetExecuter looks a name up in four tables and tries a plain number last.
 * Orders with a value share state: the text after the equals sign is stored under the order's name
 * and serves later orders that give none.
 */
#include "battle/formula/ExecuterFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffHandle.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/AdvDebug.h"

namespace {

using Stack = FormulaDataStack;

// Fighters travel on the stack as their ids.
CharacterPtr PopFighter(Stack& stack) { return CharacterManager::Instance().GetCharacter(Saturate(stack.Pop())); }

// The fighter's id is popped even when nobody bears it any more; the attribute then counts as 0.
float PopAttribute(Stack& stack, int type) {
    const CharacterPtr fighter = PopFighter(stack);
    return fighter ? fighter->GetAttributeValue(E_AttributeType{type}) : 0;
}

float PopHpRatio(Stack& stack) {
    const CharacterPtr fighter = PopFighter(stack);
    return fighter ? fighter->HpRatio() : 0;
}

float PopBuffLayer(Stack& stack, int buffId) {
    const BuffPtr buff = BuffHandle::FindBuff(PopFighter(stack), buffId);
    return buff ? buff->Layer() : 0;
}

float PopHasStatus(Stack& stack, int statusType) {
    const CharacterPtr fighter = PopFighter(stack);
    return fighter && fighter->HasBuffByStatus(statusType);
}

// Here a was pushed before b, so 6, 2, Div gives 3. Mod is the other way round: 3, 7, Mod gives 1.
// Comparer gives 1, 0 or -1.
const std::map<std::string_view, float (*)(float a, float b)> BinaryOrders = {
    {"Add", [](float a, float b) { return a + b; }},
    {"Sub", [](float a, float b) { return a - b; }},
    {"Mul", [](float a, float b) { return a * b; }},
    {"Div", [](float a, float b) { return a / b; }},
    {"Min", [](float a, float b) { return std::min(a, b); }},
    {"Max", [](float a, float b) { return std::max(a, b); }},
    {"Mean", [](float a, float b) { return (a + b) * 0.5f; }},
    {"Mod", [](float a, float b) { return std::fmod(b, a); }},  // The divisor comes first; tables rely on it.
    {"Pow", [](float a, float b) { return std::pow(a, b); }},
    {"Comparer", [](float a, float b) -> float { return (a > b) - (a < b); }},
};

// These are looked up by the whole order, so a name followed by an equals sign and a value does
// not match.
const std::map<std::string_view, float (*)(Stack&)> PlainOrders = {
    {"Owner", [](Stack& stack) -> float { return stack.OwnerUid; }},
    {"Target", [](Stack& stack) -> float { return stack.TargetUid; }},
    {"HpMax", [](Stack& stack) { return PopAttribute(stack, 0); }},  // The current Hp, despite the name.
};

// These accept a value and ignore it.
const std::map<std::string_view, float (*)(Stack&)> LenientOrders = {
    {"if", [](Stack& stack) -> float { return stack.Pop() > 0; }},
    {"HpRatio", PopHpRatio},
};

// The attribute and buff orders pop a fighter's id; Random and Currency pop nothing.
const std::map<std::string_view, float (*)(Stack&, int value)> ValueOrders = {
    {"Attr", PopAttribute},
    {"BuffLayer", PopBuffLayer},
    {"HasBuff", [](Stack& stack, int buffId) -> float { return PopBuffLayer(stack, buffId) > 0; }},
    {"HasStatusBuff", PopHasStatus},
    {"Random", [](Stack&, int count) -> float { return count > 0 ? Random::Range(0, count) : 0; }},
    {"Currency", [](Stack&, int) { return 0.f; }},
};

auto Find(const auto& orders, std::string_view name) {
    const auto entry = orders.find(name);
    return entry == orders.end() ? nullptr : entry->second;
}

// The shared text is written when the order runs, not when it is built. After "Attr=3" has run, a
// bare "Attr" reads attribute 3, even in another formula, until an "Attr" with a different value
// runs. The order in which formulas run therefore matters.
OrderExecuter WithValue(float (*order)(Stack&, int), const std::string& name, std::shared_ptr<std::string> shared,
                        std::optional<std::string> given) {
    return [=](Stack& stack) {
        if (given) *shared = *given;
        // Parsed again on each run, because another order of the same name may have replaced the
        // text since.
        if (const auto value = ParseNumber<int>(*shared)) return stack.Push(order(stack, *value));
        AdvDebug::Error("formula error field:" + *shared + " type:" + name + "Executer");
        stack.Push(0);
    };
}

}  // namespace

std::shared_ptr<std::string> ExecuterFactory::SharedValue(std::string_view name) {
    // One string is made per name at first use, and every function built for that name holds the
    // same one.
    auto entry = _sharedValues.find(name);
    if (entry == _sharedValues.end()) entry = _sharedValues.emplace(name, std::make_shared<std::string>()).first;
    return entry->second;
}

OrderExecuter ExecuterFactory::GetExecuter(const std::string& order) {
    const auto parts = Split(order, '=');
    const std::string& name = parts[0];
    if (const auto run = Find(ValueOrders, name)) {
        // Nothing given is kept apart from a given text, since only the latter overwrites the
        // shared value.
        const auto given = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
        return WithValue(run, name, Instance().SharedValue(name), given);
    }
    if (const auto run = Find(LenientOrders, name)) return [run](Stack& stack) { stack.Push(run(stack)); };
    if (const auto run = Find(PlainOrders, order)) return [run](Stack& stack) { stack.Push(run(stack)); };
    if (const auto run = Find(BinaryOrders, order)) {
        return [run](Stack& stack) {
            // Popped into a variable first: C++ does not fix the order in which arguments are
            // evaluated, so two pops within one call could swap a and b.
            const float b = stack.Pop();
            stack.Push(run(stack.Pop(), b));
        };
    }
    if (const auto number = ParseNumber<float>(order)) return [number](Stack& stack) { stack.Push(*number); };
    // An unknown order fails here, while the formula is being built; a bad value after a known
    // name is only logged when the order runs, and counts as 0.
    throw FormulaError("未定义的指令类型:" + order);
}
