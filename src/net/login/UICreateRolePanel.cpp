/*
 * Checks the name typed for a new role and asks SDKManager to create the role. The name is decoded
 * from UTF-8 and each character adds its weight to a sum, so the limit follows the width of the
 * letters and not the byte count.
 */
#include "net/login/UICreateRolePanel.h"

#include "engine/core/Text.h"
#include "engine/core/Unicode.h"
#include "engine/widgets/InputField.h"
#include "net/SDKManager.h"
#include "ui/TipHandle.h"

namespace {

constexpr int MaxNameWeight = 14;

int WeightOf(char32_t character) {
    // Names are weighed by UTF-16 unit, and half of a surrogate pair is no letter.
    if (character > 0xFFFF) return 0;
    if (UICreateRolePanel::IsChineseCharacter(character) || IsUpperCaseLetter(character)) return 2;
    return IsLowerCaseLetter(character) ? 1 : 0;
}

}  // namespace

bool UICreateRolePanel::IsValidPlayerName(std::string_view name) {
    int weight = 0;
    for (const char32_t character : DecodeUtf8(name)) weight += WeightOf(character);
    // Seven ideographs weigh 7 * 2 = 14 and pass; six capitals with three small letters weigh 12 +
    // 3 = 15 and fail. Digits weigh 0 and do not use up the limit.
    return !name.empty() && weight <= MaxNameWeight;
}

void UICreateRolePanel::AddUIListeners() { OnClick("Button_Enter", &UICreateRolePanel::Submit); }

void UICreateRolePanel::Submit() {
    const std::string& name = GetUI<InputField>("Text_Name")->Text();
    if (name.empty()) return TipHandle::ShowSmallTip("名字不能为空");
    if (!IsValidPlayerName(name)) return TipHandle::ShowSmallTip("名字不能超过7个汉字或大写字母、14个小写字母");
    SDKManager::Instance().CreatePlayerRole(name);
}
