/*
 * Checks the range before indexing with grade - 1, so grade 0 or 5 returns the bare text.
 */
#include "framework/ColorHandle.h"

#include <array>

std::string ColorHandle::AddGradeColor(int grade, const std::string& text) {
    constexpr std::array OpeningTags{"<color=#15D63F>", "<color=#6EC0FF>", "<color=#D26EFF>", "<color=#FFAF28>"};
    return grade >= 1 && grade <= std::ssize(OpeningTags) ? OpeningTags[grade - 1] + text + "</color>" : text;
}
