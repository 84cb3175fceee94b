#include "ui/popups/UIEnterPanel.h"

#include "engine/widgets/Image.h"

void UIEnterPanel::AddUIListeners() {
    OnClick("Button_Enter", [this] { Answer(_data.EnterCallback); });
    OnClick("Button_Cancel", [this] { Answer(_data.CancelCallback); });
}

void UIEnterPanel::OnOpen(const Args& args) {
    _answered = false;
    const auto data = args.Get<Data>(0);
    if (!data) return;
    _data = *data;

    GetUIObject("Button_Cancel")->Parent()->SetActive(_data.CancelCallback != nullptr);
    SetText("Text_Title", _data.Title);
    Show("Go_Title", !_data.Title.empty());
    SetText("Text_Content", _data.Content);
    GetUI<Image>("Image_BG")->Tint = Color::Black().WithAlpha(_data.IsTransparentBg ? 0.65f : 1);
}

void UIEnterPanel::OnPressExit() {
    Answer(_data.CancelCallback ? _data.CancelCallback : [this] { CloseSelf(); });
}

/// The buttons can still be pressed during the closing clip, but a question is answered once.
/// The action is taken by value because it may ask the next question.
void UIEnterPanel::Answer(Action action) {
    if (action && !std::exchange(_answered, true)) action();
}
