#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Console.h"
#include "engine/io/Resources.h"

namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Decoder OpenDecoder(const std::string& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    return {stb_vorbis_open_memory(bytes, static_cast<int>(file.size()), nullptr, nullptr), stb_vorbis_close};
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto file = Resources::Read(path, ".ogg");
    if (!file) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    clip->_file = std::move(*file);
    const Decoder decoder = OpenDecoder(clip->_file);
    if (!decoder) {
        Console::Error("{}.ogg is not Ogg Vorbis", path);
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    clip->Name = std::filesystem::path(path).filename();
    clip->Seconds = stb_vorbis_stream_length_in_seconds(decoder.get());
    clip->SampleRate = static_cast<int>(info.sample_rate);
    clip->Channels = std::min(info.channels, 2);
    return clip;
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (_samples) return *_samples;

    const Decoder decoder = OpenDecoder(_file);
    const auto channels = static_cast<size_t>(Channels);
    auto& samples = _samples.emplace(stb_vorbis_stream_length_in_samples(decoder.get()) * channels);
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), Channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    samples.resize(static_cast<size_t>(frames) * channels);
    return samples;
}
