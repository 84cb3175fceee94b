#pragma once

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

/// The scene's ear: its volume scales every source's.
class AudioListener : public Component {
public:
    float Volume() const { return _volume; }
    void SetVolume(float volume) {
        _volume = std::clamp(volume, 0.0f, 1.0f);
        AudioDevice::Instance().SetMasterVolume(_volume);
    }

private:
    float _volume = 1;
};
