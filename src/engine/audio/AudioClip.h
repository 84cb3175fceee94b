#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A sound from an Ogg Vorbis or a WAV file. Ogg is decoded only when something is going to be heard.
class AudioClip {
public:
    /// Null when there is no such resource or it is not a sound.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    /// Interleaved, when there are two channels.
    const std::vector<int16_t>& Samples() const;

    std::string Name;  ///< The file's name without folder and extension.
    float Seconds = 0;
    int SampleRate = 0;
    int Channels = 0;

private:
    bool ReadOgg(std::string file);
    bool ReadWav(const std::string& file);

    std::string _file;
    mutable std::optional<std::vector<int16_t>> _samples;
};
