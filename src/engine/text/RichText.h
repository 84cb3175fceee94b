#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

struct StyledCharacter {
    char32_t Code = 0;
    std::optional<Color> Ink{};
    bool Bold = false;
    bool Underline = false;
};

using StyledText = std::vector<StyledCharacter>;

/// Text with <color=...>, <b> and <u>. Unknown and unbalanced tags are ordinary text.
namespace RichText {

StyledText Parse(std::string_view markup);
StyledText Plain(std::string_view text);

/// Markup that shows the text exactly as it is, for words that come from other players or the server.
std::string Literal(std::string_view text);

}  // namespace RichText
