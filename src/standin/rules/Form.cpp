/*
 * Reads the fields of a request and throws a Refusal that names the key when a value does not
 * pass.
 */
#include "standin/rules/Form.h"

#include "standin/rules/Refusal.h"

namespace standin {
namespace {

void Check(bool sound, std::string_view key) {
    if (!sound) throw Refusal("参数错误: " + std::string(key));
}

}  // namespace

int Form::Int(std::string_view key, int min, int max) const {
    const auto value = _fields[key].TryLong();
    // Both bounds are inclusive. The value is tested before it is read, and the int bounds make
    // the cast below exact.
    Check(value && min <= *value && *value <= max, key);
    return static_cast<int>(*value);
}

std::string Form::Text(std::string_view key) const {
    std::string text = _fields[key].AsText();
    Check(!text.empty(), key);
    return text;
}

Json Form::List(std::string_view key) const {
    Check(_fields[key].IsArray(), key);
    return _fields[key];
}

}  // namespace standin
