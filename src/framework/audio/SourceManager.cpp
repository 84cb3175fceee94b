#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"

void AudioManager::SourceManager::Init(Node& root) {
    _root = &root;
    _freeAduioSourceStack = root.GetComponents<AudioSource>();
    while (TotalSourceCount() < c_FreeSourceCountClamp) {
        _freeAduioSourceStack.push_back(root.AddComponent<AudioSource>());
    }
    for (const auto& source : _freeAduioSourceStack) {
        source->SetClip(nullptr);
        source->PlayOnStart = false;
    }
}

AudioSource& AudioManager::SourceManager::GetFreeAudioSource(E_AudipClipType type) {
    RecycleFreeSource();
    return *_sourceDict[type].emplace_back(GetFreeAudioSource());
}

Handle<AudioSource> AudioManager::SourceManager::GetFreeAudioSource() {
    if (_freeAduioSourceStack.empty()) {
        const auto source = _root->AddComponent<AudioSource>();
        source->PlayOnStart = false;
        return source;
    }
    const auto source = std::move(_freeAduioSourceStack.back());
    _freeAduioSourceStack.pop_back();
    return source;
}

void AudioManager::SourceManager::RecycleFreeSource() {
    for (auto& [type, sources] : _sourceDict) {
        for (auto i = std::ssize(sources) - 1; i >= 0; --i) {
            const auto source = sources.begin()[i];
            if (source->IsPlaying()) continue;
            source->SetClip(nullptr);
            sources.erase(sources.begin() + i);
            if (TotalSourceCount() < c_FreeSourceCountClamp) {
                _freeAduioSourceStack.push_back(source);
            } else {
                source->Destroy();
            }
        }
    }
}

int AudioManager::SourceManager::TotalSourceCount() const {
    size_t count = _freeAduioSourceStack.size();
    for (const auto& [type, sources] : _sourceDict) count += sources.size();
    return static_cast<int>(count);
}
