#include "ui/overlays/UIMaskPanel.h"

#include "engine/scene/Visual.h"

namespace {

constexpr float CurtainSeconds = 1;

}  // namespace

void UIMaskPanel::SetCallback(Action callback) {
    _callback = std::move(callback);
    if (GetCanvasGroup()->Alpha >= 1) RunCallback();
}

void UIMaskPanel::OpenAnim(Action callback) {
    GetCanvasGroup()->Alpha = 0;
    FadeTo(1, CurtainSeconds, [this, callback = std::move(callback)] {
        if (callback) callback();
        RunCallback();
    });
}

void UIMaskPanel::CloseAnim(Action callback) { FadeTo(0, CurtainSeconds, std::move(callback)); }

void UIMaskPanel::RunCallback() {
    // Taken out first: the action usually closes the curtain, and may open it again.
    if (const Action callback = std::exchange(_callback, nullptr)) callback();
}
