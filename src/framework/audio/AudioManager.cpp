#include "framework/audio/AudioManager.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "framework/AdvDebug.h"

using enum E_AudipClipType;

void AudioManager::OnInit() {
    _listener = Scene::FindComponent<AudioListener>();
    if (!_listener) _listener = Node::Create("AudioListener")->AddComponent<AudioListener>();
    _sourceManager.Init(_listener->GetNode());
}

void AudioManager::PlayAudio(const std::string& audioName, E_AudipClipType type, bool ignorePitch) {
    if (audioName.empty()) return;
    if (type != Bgm) return SimplePlay(audioName, type, ignorePitch);
    SwitchBgm(audioName, [=, this] { SimplePlay(audioName, Bgm, ignorePitch); });
}

void AudioManager::PlayAudio(const ClipPtr& clip, E_AudipClipType type, bool ignorePitch) {
    if (!clip) return;
    if (type != Bgm) return SimplePlay(clip, type, ignorePitch);
    if (_bgmTween) _bgmTween->Complete();
    SwitchBgm(clip->Name, [=, this] { SimplePlay(clip, Bgm, ignorePitch); });
}

void AudioManager::SwitchBgm(const std::string& name, Action play) {
    const auto& playing = _sourceManager.GetAudioSourceByType(Bgm);
    if (playing.empty()) return play();

    if (!_bgmTween) {
        if (playing.front()->GetClip()->Name == name) return;
        _bgmTween = &FadeBgm(0).OnComplete([this] {
            const Action next = std::move(_nextBgmAction);
            StopAudioByType(Bgm);
            next();
        });
    }
    _nextBgmAction = std::move(play);
}

Tween& AudioManager::FadeBgm(float level) {
    const auto setLevel = [this](float value) {
        _bgmLevel = value;
        ApplyVolume(Bgm);
    };
    Tween::Kill(this);
    return Tween::Value(this, _bgmLevel, level, BgmFadeTime, setLevel).Unscaled();
}

void AudioManager::SimplePlay(const std::string& audioName, E_AudipClipType type, bool ignorePitch) {
    if (const ClipPtr clip = FindClip(audioName, type)) SimplePlay(clip, type, ignorePitch);
}

void AudioManager::SimplePlay(const ClipPtr& clip, E_AudipClipType type, bool ignorePitch) {
    if (type == Bgm) {
        _bgmLevel = _isActiveBgm ? 0 : 1;
        FadeBgm(1);
    }
    AudioSource& source = _sourceManager.GetFreeAudioSource(type);
    InitAudioSource(source, type, ignorePitch);
    source.SetClip(clip);
    source.Play();
}

void AudioManager::InitAudioSource(AudioSource& source, E_AudipClipType type, bool ignorePitch) const {
    source.SetLoop(type == Bgm);
    source.SetVolume(VolumeOf(type));
    source.SetPitch(ignorePitch ? 1 : _pitch);
}

AudioManager::ClipPtr AudioManager::FindClip(const std::string& audioName, E_AudipClipType type) {
    if (const auto cached = _clipDict.find(audioName); cached != _clipDict.end()) return cached->second;

    const std::string path = GetAudioPath(type, audioName);
    if (const ClipPtr clip = path.empty() ? nullptr : AudioClip::Load(path)) {
        return _clipDict.try_emplace(clip->Name, clip).first->second;
    }
    const auto log = path.empty() ? AdvDebug::Error : AdvDebug::Warning;
    log("音频查找失败,音频名称:" + audioName, {});
    return nullptr;
}

std::string AudioManager::GetAudioPath(E_AudipClipType type, const std::string& audioName) {
    switch (type) {
        case Bgm: return std::string(c_DefaultBgmPath) + audioName;
        case Audio: return std::string(c_DefaultAudioPath) + audioName;
        case Dub: return std::string(c_DefaultDubPath) + audioName;
    }
    return {};
}

void AudioManager::InitAudioList(const std::set<std::string>& names) {
    std::erase_if(_clipDict, [&](const auto& entry) { return !names.contains(entry.first); });
    for (const std::string& name : names) {
        if (const ClipPtr clip = FindClip(name, Audio)) _clipDict.try_emplace(name, clip);
    }
}

void AudioManager::StopAudioByType(E_AudipClipType type) {
    if (type == Bgm) Tween::Kill(this);
    for (const auto& source : _sourceManager.GetAudioSourceByType(type)) source->Stop();
    _sourceManager.RecycleFreeSource();
}

void AudioManager::PauseAllAudio() {
    for (const auto& source : _sourceManager.GetAudioSourceByType(Audio)) source->Pause();
}

void AudioManager::UnPauseAllAudio() {
    for (const auto& source : _sourceManager.GetAudioSourceByType(Audio)) source->UnPause();
}

float AudioManager::MainVolume() const { return _listener->Volume(); }

void AudioManager::SetMainVolume(float volume) { _listener->SetVolume(volume); }

void AudioManager::SetBgmVolume(float volume) {
    _bgmVolume = volume;
    ApplyVolume(Bgm);
}

void AudioManager::SetAudioVolume(float volume) {
    _audioVolume = volume;
    ApplyVolume(Audio);
}

void AudioManager::SetDubVolume(float volume) {
    _dubVolume = volume;
    ApplyVolume(Dub);
}

void AudioManager::SetIsActiveBgm(bool active) {
    _isActiveBgm = active;
    ApplyVolume(Bgm);
}

void AudioManager::SetIsActiveAudio(bool active) {
    _isActiveAudio = active;
    ApplyVolume(Audio);
}

void AudioManager::SetPitch(float pitch) {
    _pitch = pitch;
    for (const auto& source : _sourceManager.GetAudioSourceByType(Audio)) source->SetPitch(pitch);
}

float AudioManager::VolumeOf(E_AudipClipType type) const {
    if (type == Bgm) return _isActiveBgm ? _bgmVolume * _bgmLevel : 0;
    if (type == Audio) return _isActiveAudio ? _audioVolume : 0;
    return _dubVolume;
}

void AudioManager::ApplyVolume(E_AudipClipType type) {
    for (const auto& source : _sourceManager.GetAudioSourceByType(type)) source->SetVolume(VolumeOf(type));
}
