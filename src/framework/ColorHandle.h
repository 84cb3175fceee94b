#pragma once

#include <string>

namespace ColorHandle {

/// Wraps the text in the rich-text colour of an item grade; it is unchanged outside grades 1 to 4.
std::string AddGradeColor(int grade, const std::string& text);

}  // namespace ColorHandle
