/*
 * Turns a table cell into an attribute type and a modifier type, or logs it and gives nothing.
 */
#include "battle/attributes/AttributeText.h"

#include <string>

#include "engine/core/Text.h"
#include "framework/AdvDebug.h"

std::optional<AttributeText> AttributeText::Parse(std::string_view text) {
    const auto parts = Split(text, ':');
    const auto type = ParseNumber<int>(parts[0]);
    // A missing second part means modifier type 0, but "5:x" is an error. The test below asks
    // whether a number was parsed, so a 0 passes.
    const auto modifierType = parts.size() > 1 ? ParseNumber<int>(parts[1]) : 0;
    if (type && modifierType) return AttributeText{E_AttributeType{*type}, Modifier::E_ModifierType{*modifierType}};
    AdvDebug::Error("属性配置错误:" + std::string(text));
    return std::nullopt;
}
