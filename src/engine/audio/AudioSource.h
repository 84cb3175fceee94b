#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time. The engine's unscaled clock decides when it has ended, so the game runs
/// the same with a sound device and without.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& GetClip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From the beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const { return _state == State::Playing; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    void Describe(Fields& field) override;

    /// Plays whenever the component is enabled.
    bool PlayOnStart = true;

private:
    enum class State { Stopped, Playing, Paused };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Tune();

    std::string _clipPath;
    std::shared_ptr<const AudioClip> _clip;
    std::unique_ptr<Voice> _voice;
    State _state = State::Stopped;
    double _position = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
};
