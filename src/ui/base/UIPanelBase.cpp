/*
 * Drives a screen through opening, focus and closing. An opening activates the node, runs the
 * hooks and fades the canvas group in. An animated close fades out first and does its clean-up in
 * the completion callback, so stopping the animation also cancels that clean-up. Listeners
 * gathered through Listen last until StopListening, which both kinds of close and Abandon call.
 */
#include "ui/base/UIPanelBase.h"

#include "engine/anim/Tween.h"
#include "engine/host/Input.h"
#include "engine/scene/Visual.h"
#include "screens/service/settings/UISettingPanel.h"
#include "ui/UIManager.h"

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void UIPanelBase::SetParent(Node& parent, E_PanelLayer layer) {
    CurLayer = layer;
    GetNode().SetParent(&parent);
}

void UIPanelBase::Open(bool useAnim, const Args& args) {
    ++_openings;
    OpenedByBackKey = false;
    // Ends a fade-out still in progress; otherwise its completion would hide the screen just
    // opened.
    StopAnim();
    GetNode().SetActive(true);
    OnOpen(args);
    if (useAnim) {
        OpenAnim(nullptr);
    } else {
        GetCanvasGroup()->Alpha = 1;
    }
    OnRefresh(args);
}

void UIPanelBase::Close(bool useAnim, Action callback) {
    if (!useAnim) {
        StopAnim();
        StopListening();
        OnClose();
        Hide();
        return;
    }
    // The opening number is captured now and compared after the callback. If the callback opens
    // this screen again, the count goes from, say, 3 to 4, and the rest of the close is dropped so
    // that the new opening stays visible.
    CloseAnim([this, callback = std::move(callback), opening = _openings] {
        if (callback) callback();
        const bool reopenedByCallback = opening != _openings;
        if (reopenedByCallback) return;
        Hide();
        StopListening();
        OnClose();
    });
}

void UIPanelBase::Abandon() {
    IsFocus = false;
    StopAnim();
    StopListening();
    Hide();
}

void UIPanelBase::Focus() {
    IsFocus = true;
    OnFocus();
}

void UIPanelBase::LostFocus() {
    IsFocus = false;
    OnLostFocus();
}

void UIPanelBase::Update(int) {
    if (IsFocus && Input::Instance().TakeBackPress()) OnPressExit();
}

void UIPanelBase::OnPressExit() {
    // The mark is set after OpenPanel because Open clears it.
    if (const auto settings = UIManager::Instance().OpenPanel<UISettingPanel>(true, E_PanelLayer::Middle))
        settings->OpenedByBackKey = true;
}

void UIPanelBase::OpenAnim(Action callback) { FadeTo(1, FadeSeconds, std::move(callback)); }

void UIPanelBase::CloseAnim(Action callback) { FadeTo(0, FadeSeconds, std::move(callback)); }

void UIPanelBase::StopAnim() { Tween::Kill(GetCanvasGroup()); }

void UIPanelBase::FadeTo(float alpha, float seconds, Action callback) {
    StopAnim();
    Tween::Fade(GetCanvasGroup(), alpha, seconds).Unscaled().OnComplete(std::move(callback));
}

Handle<CanvasGroup> UIPanelBase::GetCanvasGroup() const { return GetNode().GetOrAddComponent<CanvasGroup>(); }

void UIPanelBase::CloseSelf(bool useAnim) { UIManager::Instance().ClosePanel(this, useAnim); }

void UIPanelBase::CloseOn(std::initializer_list<std::string_view> buttons, bool useAnim) {
    for (const std::string_view button : buttons) OnClick(button, [=, this] { CloseSelf(useAnim); });
}

void UIPanelBase::Hide() {
    GetNode().SetActive(false);
    // An animated opening fades from the current alpha, so a hidden screen has to rest at 0 to
    // fade in fully.
    GetCanvasGroup()->Alpha = 0;
}

void UIPanelBase::StopListening() {
    // The list is emptied before the calls, so a second StopListening finds nothing left to
    // remove.
    for (const Action& unsubscribe : std::exchange(_unsubscribers, {})) unsubscribe();
}
