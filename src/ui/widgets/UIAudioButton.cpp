/*
 * Subscribes one play method to a button's click and a toggle's change when the component starts.
 */
#include "ui/widgets/UIAudioButton.h"

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "framework/audio/AudioManager.h"

void UIAudioButton::Describe(Fields& field) {
    field("audioName", AudioName);
    field("clickButton", ClickButton);
    field("clickToggle", ClickToggle);
}

void UIAudioButton::Start() {
    if (!ClickButton) ClickButton = GetComponent<Button>();
    if (ClickButton) ClickButton->OnClick.Add(this, &UIAudioButton::Play);
    if (!ClickToggle) return;
    ClickToggle->OnValueChanged.Add(this, [this](bool on) {
        // Outside a group, switching off sounds too. In a group the toggle being switched off
        // stays silent, so one choice gives one sound.
        if (on || !ClickToggle->Group()) Play();
    });
}

void UIAudioButton::Play() const {
    AudioManager::Instance().PlayAudio(std::string(Trim(AudioName)), E_AudipClipType::Audio, true);
}
