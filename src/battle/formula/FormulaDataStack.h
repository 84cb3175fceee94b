#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Text.h"

// A formula that cannot be read or does not evaluate.
struct FormulaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The values of one calculation, and the two fighters it is about.
class FormulaDataStack {
public:
    FormulaDataStack(std::int64_t ownerUid, std::int64_t targetUid) : OwnerUid(ownerUid), TargetUid(targetUid) {}

    void Push(float value) { _valueStack.push_back(value); }

    float Peek() const {
        if (_valueStack.empty()) throw FormulaError("公式缺少操作数");
        return _valueStack.back();
    }

    float Pop() {
        const float value = Peek();
        _valueStack.pop_back();
        return value;
    }

    // From the top down, for debugging.
    std::string ValueStr() const {
        std::string text;
        for (const float value : _valueStack) text.insert(0, "  " + ToText(value));
        return text;
    }

    const std::int64_t OwnerUid;
    const std::int64_t TargetUid;

private:
    std::vector<float> _valueStack;
};
