/*
 * Drives three volume sliders from one table, Volumes, which supplies their listeners, their
 * opening values and the handling of a change. Moving a slider ends in OnSliderVolume, which
 * stores the value, applies it to the audio and updates the label. Changes stay in memory until
 * OnClose saves them. The buttons lead to logout, the code popup and an item request.
 */
#include "screens/service/settings/UISettingPanel.h"

#include "engine/core/Text.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "framework/SaveData.h"
#include "framework/audio/AudioManager.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "screens/service/settings/UIRewardCodePanel.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIMaskPanel.h"

namespace {

// Sliders and settings count in percent, while the audio manager gets a fraction: 35 is applied as
// 0.35.
constexpr float FullVolume = 100;

}  // namespace

// The wiring of one slider. The member pointers let the same loop and the same handler serve
// different settings and audio calls.
struct UISettingPanel::Volume {
    std::string_view SliderName, LabelName;
    int SettingData::*Saved;
    void (AudioManager::*Apply)(float);
    void (UISettingPanel::*OnChange)(float) const;
};

// The order is fixed by the three listeners below, which pick their row by index: 0 main, 1 music,
// 2 audio.
const UISettingPanel::Volume UISettingPanel::Volumes[] = {
    {"Slider_MainVolume", "Text_MainVolume", &SettingData::MainVolume, &AudioManager::SetMainVolume,
     &UISettingPanel::OnSliderMainVolume},
    {"Slider_MusicVolume", "Text_MusicVolume", &SettingData::BgmVolume, &AudioManager::SetBgmVolume,
     &UISettingPanel::OnSliderMusicVolume},
    {"Slider_AudioVolume", "Text_AudioVolume", &SettingData::AudioVolume, &AudioManager::SetAudioVolume,
     &UISettingPanel::OnSliderAudioVolume},
};

void UISettingPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Logout", &UISettingPanel::OnClickLogout);
    OnClick("Button_Code", &UISettingPanel::OnClickCode);
    OnClick("Button_GetItem", &UISettingPanel::OnClickGetItem);
    for (const Volume& volume : Volumes) GetUI<Slider>(volume.SliderName)->OnValueChanged.Add(this, volume.OnChange);
}

void UISettingPanel::OnOpen(const Args&) {
    for (const Volume& volume : Volumes) {
        Slider& slider = *GetUI<Slider>(volume.SliderName);
        slider.SetMaxValue(FullVolume);
        slider.SetValue(static_cast<float>(SaveData::Instance().Setting.*volume.Saved));
        SetText(volume.LabelName, ToText(slider.Value()));
    }
}

void UISettingPanel::OnClose() { SaveData::Save(); }

// The slider's event passes only its value, so each slider needs a listener of its own to tell
// which row it belongs to.
void UISettingPanel::OnSliderMainVolume(float percent) const { OnSliderVolume(Volumes[0], percent); }
void UISettingPanel::OnSliderMusicVolume(float percent) const { OnSliderVolume(Volumes[1], percent); }
void UISettingPanel::OnSliderAudioVolume(float percent) const { OnSliderVolume(Volumes[2], percent); }

void UISettingPanel::OnSliderVolume(const Volume& volume, float percent) const {
    // The cast cuts off a fraction in the stored value only: 35.7 is saved as 35 but applied as
    // 0.357.
    SaveData::Instance().Setting.*volume.Saved = static_cast<int>(percent);
    (AudioManager::Instance().*volume.Apply)(percent / FullVolume);
    SetText(volume.LabelName, ToText(percent));
}

void UISettingPanel::OnClickLogout() {
    // Opened first, on the top layer, so that the mask is already up when the logout begins.
    UIManager::Instance().OpenPanel<UIMaskPanel>(true, E_PanelLayer::Top);
    SDKManager::Instance().Logout();
}

void UISettingPanel::OnClickCode() { UIManager::Instance().OpenPanel<UIRewardCodePanel>(true, E_PanelLayer::Middle); }

void UISettingPanel::OnClickGetItem() {
    const auto id = ParseNumber<int>(GetUI<InputField>("InputField_Id")->Text());
    const auto count = ParseNumber<int>(GetUI<InputField>("InputField_Count")->Text());
    // If either field does not parse as a number, the tap does nothing.
    if (id && count) GameClientManager::Instance().GetItem(*id, *count);
}
