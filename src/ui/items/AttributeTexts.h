#pragma once

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"

/// One {id, value} line for each "id:value" text. A malformed text is logged and left out.
template <class Line, class Number>
std::vector<Line> ParseAttributeTexts(const std::vector<std::string>& texts) {
    std::vector<Line> lines;
    for (const std::string& text : texts) {
        const std::vector<std::string> pieces = Split(text, ':');
        const auto id = ParseNumber<int>(pieces.front());
        const auto value = ParseNumber<Number>(ElementOr(pieces, 1));
        if (id && value) {
            lines.push_back({*id, *value});
        } else {
            Console::Error("属性配置错误:{}", text);
        }
    }
    return lines;
}
