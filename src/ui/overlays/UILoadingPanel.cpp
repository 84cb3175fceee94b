/*
 * Drives the start-up's loading bar. Events bring a fraction or a tip; the bar glides to the
 * newest fraction while the percentage text follows the tween.
 */
#include "ui/overlays/UILoadingPanel.h"

#include "engine/anim/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

void LoadingGroup::SetProgress(float progress) {
    progress = Clamp01(progress);
    if (!_loadingMask) return;
    if (progress == 0) return _loadingMask->SetValue(0);

    // The new tween starts from the value on show, so the earlier one must stop first or both
    // would write to the bar.
    Tween::Kill(_loadingMask);
    // The time ignores the distance: going from 0.2 to 0.5 takes 5 seconds, but any move to 1
    // takes one second.
    const float seconds = progress >= 1 ? 1 : 5;
    Tween::Value(_loadingMask, _loadingMask->Value(), progress, seconds, [this](float value) {
        _loadingMask->SetValue(value);
        if (_loadingProgressText) _loadingProgressText->Text = Format("{0:P0}...", value);
    }).SetEase(Ease::Linear);
}

void LoadingGroup::SetTip(const std::string& tip) {
    if (_tipGroup) _tipGroup->SetActive(!tip.empty());
    if (_tipText) _tipText->Text = tip;
}

void LoadingGroup::Describe(Fields& field) {
    field("loadingMask", _loadingMask);
    field("loadingProgressText", _loadingProgressText);
    field("tipGroup", _tipGroup);
    field("tipText", _tipText);
}

void UILoadingPanel::OnOpen(const Args&) {
    UpdateTip({});
    Listen(EventKey::UpdateLoadingProgress, &UILoadingPanel::UpdateProgress);
    Listen(EventKey::UpdateLoadingTip, &UILoadingPanel::UpdateTip);
}
