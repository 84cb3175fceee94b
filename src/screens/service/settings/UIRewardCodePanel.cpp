/*
 * Passes the typed code to the SDK layer, or shows a tip when the field is empty.
 */
#include "screens/service/settings/UIRewardCodePanel.h"

#include "engine/widgets/InputField.h"
#include "net/SDKManager.h"
#include "ui/TipHandle.h"

void UIRewardCodePanel::AddUIListeners() {
    CloseOn({"Image_BG"});
    OnClick("Button_Enter", &UIRewardCodePanel::SendCode);
}

// Cleared at each opening, so that a code typed earlier is not sent again by mistake.
void UIRewardCodePanel::OnOpen(const Args&) { GetUI<InputField>("InputField_Num")->SetText(""); }

void UIRewardCodePanel::SendCode() {
    const std::string& code = GetUI<InputField>("InputField_Num")->Text();
    if (code.empty()) return TipHandle::ShowSmallTip("兑换码不能为空");
    SDKManager::Instance().GetCodeReward(code);
}
