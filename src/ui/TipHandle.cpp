/*
 * Turns message requests into panels on the Top layer, opened through UIManager.
 */
#include "ui/TipHandle.h"

#include "framework/TextHandle.h"
#include "ui/UIManager.h"
#include "ui/overlays/UISystemSmallTipPanel.h"
#include "ui/popups/UIEnterPanel.h"

void TipHandle::ShowSmallTip(const std::string& text) {
    if (text.empty()) return;
    // Opening a toast panel that is already open gives back the same one, so further tips go to
    // it.
    const auto toasts = UIManager::Instance().OpenPanel<UISystemSmallTipPanel>(false, E_PanelLayer::Top);
    if (toasts) toasts->ShowNewTip(TextHandle::GetText(text));
}

void TipHandle::ShowEnterTip(std::string title, std::string content, Action enterAction, bool showCancel,
                             Action cancelAction, bool showAnim, bool isTransparentBg, bool showVideoIcon) {
    if (content.empty()) return;
    // Closing comes first because it takes the dialog off the open list at once, even with
    // animation. The action may then call ShowEnterTip itself; in the other order that request
    // would be dropped. The inner lambda copies the action, as it runs long after this call has
    // returned.
    const auto closeThen = [showAnim](const Action& action) -> Action {
        return [=] {
            UIManager::Instance().ClosePanel<UIEnterPanel>(showAnim);
            if (action) action();
        };
    };
    const UIEnterPanel::Data data{.Title = std::move(title),
                                  .Content = std::move(content),
                                  .EnterCallback = closeThen(enterAction),
                                  .CancelCallback = showCancel ? closeThen(cancelAction) : nullptr,
                                  .IsTransparentBg = isTransparentBg,
                                  .IsShowVideoIcon = showVideoIcon};
    UIManager::Instance().OpenPanel<UIEnterPanel>(showAnim, E_PanelLayer::Top, {data});
}
