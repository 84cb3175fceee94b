#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

class AudioClip;
class Voice;

/// Where sound goes. Until it is opened, or when there is nothing to open, everything plays silently.
class AudioDevice : public Singleton<AudioDevice> {
public:
    static constexpr int LoopbackRate = 44100;

    AudioDevice();
    ~AudioDevice() override;

    /// Opens the system's sound output, or logs that there is none.
    void Open();
    /// Mixes into memory instead, as far as Render asks.
    void OpenLoopback();
    /// The next mono samples of a loopback's mix.
    std::vector<float> Render(float seconds);

    /// A voice that is ready to play the clip, or null when it could not be heard.
    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip);
    void SetMasterVolume(float volume);

private:
    struct Output;

    void Adopt(std::unique_ptr<Output> output);

    std::unique_ptr<Output> _output;
    float _masterVolume = 1;
};

/// One clip in the device's mix. It falls silent when destroyed.
class Voice {
public:
    Voice(AudioDevice& device, unsigned source, const AudioClip& clip);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Tune(float volume, float pitch, bool loop);
    /// Starts, or goes on after Pause.
    void Play();
    void Pause();

private:
    Handle<AudioDevice> _device;
    unsigned _source;
    unsigned _buffer = 0;
};
