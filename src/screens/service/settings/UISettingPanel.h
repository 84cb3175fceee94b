#pragma once

#include "ui/base/UIPopupBase.h"

/// The volumes, the way out of the game, the reward code and a test tool that asks for any item.
/// Volumes take effect at once, and are saved when the screen closes.
class UISettingPanel : public UIPopupBase {
private:
    struct Volume;

    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnSliderMainVolume(float percent) const;
    void OnSliderMusicVolume(float percent) const;
    void OnSliderAudioVolume(float percent) const;
    void OnSliderVolume(const Volume& volume, float percent) const;
    void OnClickLogout();
    void OnClickCode();
    void OnClickGetItem();

    static const Volume Volumes[3];
};
