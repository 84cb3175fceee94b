#pragma once

#include <optional>
#include <string_view>

#include "battle/attributes/AttributeType.h"
#include "battle/attributes/Modifier.h"

// A table cell that names an attribute and how to modify it: "5", or "5:2" for a multiplier.
struct AttributeText {
    E_AttributeType Type;
    Modifier::E_ModifierType ModifierType;

    // A malformed text is logged.
    static std::optional<AttributeText> Parse(std::string_view text);
};
