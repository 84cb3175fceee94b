/*
 * Shows the sprite from the arguments on the button at its native size and keeps the address,
 * which a tap opens in the browser.
 */
#include "screens/service/agreement/UIActivityPanel.h"

#include "engine/host/Browser.h"
#include "engine/widgets/Image.h"

void UIActivityPanel::AddUIListeners() {
    CloseOn({"Button_Close"});
    OnClick("Button_Activity", [this] { Browser::Instance().Open(_url); });
}

void UIActivityPanel::OnOpen(const Args& args) {
    Image& poster = *GetUI<Image>("Button_Activity");
    poster.OverridePicture = args.GetOr<const Sprite*>(0);
    poster.SetNativeSize();
    _url = args.GetOr<std::string>(1);
}
