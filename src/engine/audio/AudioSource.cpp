/*
 * Keeps playback as a state plus a position in the clip, moved on by frame time, and passes
 * changes on to a device voice when there is one. A null voice changes nothing in the state, so
 * silent playback ends on time too. Setters store their value first, then Tune hands all three
 * settings to the voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/scene/Fields.h"

void AudioSource::Describe(Fields& field) {
    field("clip", _clipPath);
    field("volume", _volume);
    field("pitch", _pitch);
    field("loop", _loop);
    field("playOnStart", PlayOnStart);
}

void AudioSource::Awake() {
    if (_clipPath.empty()) return;
    _clip = AudioClip::Load(_clipPath);
    if (!_clip) Console::Warning("{}: no sound {}", GetNode().Path(), _clipPath);
}

void AudioSource::OnEnable() {
    if (PlayOnStart) Play();
}

void AudioSource::Update() {
    if (!IsPlaying()) return;
    // Counted in seconds of the clip, so at pitch 2 a 0.1 s frame moves it by 0.2.
    _position += Clock::UnscaledDeltaTime() * _pitch;
    if (_position < _clip->Seconds) return;
    if (_loop && _clip->Seconds > 0) {
        // Keeps the overshoot: 2.1 in a 2 s clip goes on at 0.1.
        _position = std::fmod(_position, _clip->Seconds);
    } else {
        // The voice stays: the device may lag behind the clock, and ends the sound by itself.
        _state = State::Stopped;
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Must come before the swap, as Update dereferences the clip while playing and the new one may
    // be null.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsRunning()) return;
    _state = State::Playing;
    _position = 0;
    _voice = AudioDevice::Instance().MakeVoice(*_clip);
    Tune();
    if (_voice) _voice->Play();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice.reset();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    if (_voice) _voice->Pause();
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    if (_voice) _voice->Play();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Tune();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, 0.0f);
    Tune();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Tune();
}

void AudioSource::Tune() {
    if (_voice) _voice->Tune(_volume, _pitch, _loop);
}
