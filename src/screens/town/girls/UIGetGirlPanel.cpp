/*
 * Shows the first girl of the list it was opened with, and hands her to the data popup on request.
 */
#include "screens/town/girls/UIGetGirlPanel.h"

#include "engine/core/Lists.h"
#include "screens/town/girls/UIGirlDataPanel.h"
#include "ui/UIManager.h"

void UIGetGirlPanel::AddUIListeners() {
    CloseOn({"Button_Close"}, false);
    OnClick("Button_Detail", &UIGetGirlPanel::OnClickDetail);
}

void UIGetGirlPanel::OnOpen(const Args& args) {
    _item = ElementOr(args.Require<BagItemList>(0), 0);
    // Stops a missing first girl here, because ShowGirl below dereferences the pointer.
    if (!_item) throw MissingArgument(0, typeid(BagItem));
    _sheet.ShowGirl(*_item);
}

void UIGetGirlPanel::OnClickDetail() {
    UIManager::Instance().OpenPanel<UIGirlDataPanel>(true, E_PanelLayer::Middle, {_item});
}
