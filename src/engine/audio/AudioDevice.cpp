/*
 * Plays clips through OpenAL, on the default sound device or on a loopback device whose mix Render
 * fetches. Both ways of opening end in Adopt, which keeps the output only if its context works.
 * Without one the game runs on in silence: MakeVoice returns null, Render gives zeros and the
 * master volume is merely remembered.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <span>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"

struct AudioDevice::Output {
    Output(ALCdevice* device, const ALCint* attributes)
        : Device(device), Context(device ? alcCreateContext(device, attributes) : nullptr) {}

    // The order matters: a context must not be current when it is destroyed, and must be gone
    // before its device closes.
    ~Output() {
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) alcCloseDevice(Device);
    }

    ALCdevice* Device;
    ALCcontext* Context;
};

// These stand here because the unique_ptr can delete an Output only where the type is complete.
AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

void AudioDevice::Open() {
    if (!_output) Adopt(std::make_unique<Output>(alcOpenDevice(nullptr), nullptr));
}

void AudioDevice::OpenLoopback() {
    // Render counts one float per frame, so its buffer size depends on this mono format.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    if (!_output) Adopt(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

void AudioDevice::Adopt(std::unique_ptr<Output> output) {
    if (!output->Context || !alcMakeContextCurrent(output->Context)) {
        Console::Warning("No sound device: playing without sound");
        return;
    }
    _output = std::move(output);
    // Applies a volume that was set before there was a context.
    SetMasterVolume(_masterVolume);
}

std::vector<float> AudioDevice::Render(float seconds) {
    std::vector<float> mix(static_cast<size_t>(seconds * LoopbackRate));
    if (_output) alcRenderSamplesSOFT(_output->Device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

std::unique_ptr<Voice> AudioDevice::MakeVoice(const AudioClip& clip) {
    if (!_output) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    // The source stays 0 when OpenAL can provide no more, and the caller gets null.
    return source ? std::make_unique<Voice>(*this, source, clip) : nullptr;
}

void AudioDevice::SetMasterVolume(float volume) {
    _masterVolume = volume;
    if (_output) alListenerf(AL_GAIN, volume);
}

Voice::Voice(AudioDevice& device, unsigned source, const AudioClip& clip) : _device(&device), _source(source) {
    const auto bytes = std::as_bytes(std::span(clip.Samples()));
    alGenBuffers(1, &_buffer);
    // OpenAL copies the samples, so the voice does not need the clip afterwards.
    alBufferData(_buffer, clip.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes.data(),
                 static_cast<ALsizei>(bytes.size()), clip.SampleRate);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer));
}

Voice::~Voice() {
    // A device that closed first has taken its sources and buffers with it.
    if (!_device) return;
    // The source goes first, since OpenAL refuses to delete a buffer still attached to one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(1, &_buffer);
}

void Voice::Tune(float volume, float pitch, bool loop) {
    alSourcef(_source, AL_GAIN, volume);
    alSourcef(_source, AL_PITCH, pitch);
    alSourcei(_source, AL_LOOPING, loop);
}

// Resumes after a Pause, but starts over if the source is already playing.
void Voice::Play() { alSourcePlay(_source); }

void Voice::Pause() { alSourcePause(_source); }
