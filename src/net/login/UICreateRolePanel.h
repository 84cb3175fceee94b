#pragma once

#include <string_view>

#include "ui/base/UIPopupBase.h"

// Asks for the name of a new role. Only the server's acceptance closes it.
class UICreateRolePanel : public UIPopupBase {
public:
    // Up to 7 ideographs or capitals, or 14 small letters, or a mix of that width; other characters are free.
    static bool IsValidPlayerName(std::string_view name);
    static bool IsChineseCharacter(char32_t character) { return character >= 0x4E00 && character <= 0x9FFF; }

private:
    void AddUIListeners() override;
    void Submit();
};
