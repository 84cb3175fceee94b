#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

class AudioClip;
class AudioListener;
class AudioSource;
class Node;
class Tween;

/// Music, sound effects, voice.
enum class E_AudipClipType { Bgm, Audio, Dub };

/// Plays music, sounds and voice lines by name, and fades from one music to the next. Volumes run from 0 to 1.
class AudioManager : public Singleton<AudioManager> {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    static constexpr std::string_view c_DefaultBgmPath = "AudioClip/Bgm/";
    static constexpr std::string_view c_DefaultAudioPath = "AudioClip/Audio/";
    static constexpr std::string_view c_DefaultDubPath = "AudioClip/Dub/";
    static constexpr int c_FreeSourceCountClamp = 3;
    static constexpr float BgmFadeTime = 0.5f;

    /// Music that is already playing just goes on; of several requests during one fade, the last wins.
    void PlayAudio(const std::string& audioName, E_AudipClipType type, bool ignorePitch = false);
    /// Unlike a request by name, this one cuts a running fade short.
    void PlayAudio(const ClipPtr& clip, E_AudipClipType type, bool ignorePitch = false);
    void StopAudioByType(E_AudipClipType type);
    /// These two leave music and voice alone.
    void PauseAllAudio();
    void UnPauseAllAudio();
    /// Makes the cache hold just these sounds.
    void InitAudioList(const std::set<std::string>& names);

    float MainVolume() const;
    void SetMainVolume(float volume);
    float BgmVolume() const { return _bgmVolume; }
    void SetBgmVolume(float volume);
    float AudioVolume() const { return _audioVolume; }
    void SetAudioVolume(float volume);
    float DubVolume() const { return _dubVolume; }
    void SetDubVolume(float volume);
    bool IsActiveBgm() const { return _isActiveBgm; }
    void SetIsActiveBgm(bool active);
    bool IsActiveAudio() const { return _isActiveAudio; }
    void SetIsActiveAudio(bool active);
    void SetPitch(float pitch);

private:
    /// The pool of sources. Any number may play at once; the clamp only bounds how many are kept afterwards.
    class SourceManager {
    public:
        using Sources = std::vector<Handle<AudioSource>>;

        void Init(Node& root);
        AudioSource& GetFreeAudioSource(E_AudipClipType type);
        void RecycleFreeSource();
        const Sources& GetAudioSourceByType(E_AudipClipType type) { return _sourceDict[type]; }

    private:
        Handle<AudioSource> GetFreeAudioSource();
        int TotalSourceCount() const;

        Handle<Node> _root;
        std::map<E_AudipClipType, Sources> _sourceDict;
        Sources _freeAduioSourceStack;
    };

    void OnInit() override;

    void SwitchBgm(const std::string& name, Action play);
    Tween& FadeBgm(float level);
    void SimplePlay(const std::string& audioName, E_AudipClipType type, bool ignorePitch);
    void SimplePlay(const ClipPtr& clip, E_AudipClipType type, bool ignorePitch);
    void InitAudioSource(AudioSource& source, E_AudipClipType type, bool ignorePitch) const;
    ClipPtr FindClip(const std::string& audioName, E_AudipClipType type);
    static std::string GetAudioPath(E_AudipClipType type, const std::string& audioName);
    float VolumeOf(E_AudipClipType type) const;
    void ApplyVolume(E_AudipClipType type);

    Handle<AudioListener> _listener;
    SourceManager _sourceManager;
    std::map<std::string, ClipPtr> _clipDict;
    bool _isActiveBgm = true;
    bool _isActiveAudio = true;
    float _bgmVolume = 0.5f;
    float _audioVolume = 0.5f;
    float _dubVolume = 0.5f;
    float _pitch = 1;
    /// Fades move this share of the music volume, so a setting changed during one is not overwritten.
    float _bgmLevel = 1;
    /// The running fade-out, and what starts the music that follows it.
    Handle<Tween> _bgmTween;
    Action _nextBgmAction;
};
