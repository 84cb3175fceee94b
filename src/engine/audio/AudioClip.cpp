/*
 * Loads a sound and provides it as 16-bit samples in one or two channels. A WAV is converted while
 * loading; an Ogg only has its header data read then, and its compressed bytes are kept until
 * Samples is first called. Both ways end in the same cached vector.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>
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
    auto ogg = Resources::Read(path, ".ogg");
    // An Ogg wins over a WAV of the same name, which is then not even read.
    const auto wav = ogg ? std::nullopt : Resources::Read(path, ".wav");
    if (!ogg && !wav) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    clip->Name = std::filesystem::path(path).filename();
    if (ogg ? clip->ReadOgg(std::move(*ogg)) : clip->ReadWav(*wav)) return clip;
    Console::Error("{}{}", path, ogg ? ".ogg is not Ogg Vorbis" : ".wav is not a WAV sound");
    return nullptr;
}

bool AudioClip::ReadOgg(std::string file) {
    // The decoder reads straight from the memory it is given and makes no copy, so the bytes must
    // be in their final place first and outlive it.
    _file = std::move(file);
    const Decoder decoder = OpenDecoder(_file);
    if (!decoder) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    Seconds = stb_vorbis_stream_length_in_seconds(decoder.get());
    SampleRate = static_cast<int>(info.sample_rate);
    Channels = std::min(info.channels, 2);
    return true;
}

bool AudioClip::ReadWav(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // SDL_TRUE lets SDL close the source, whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &format, &bytes, &size)) return false;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> raw(bytes, SDL_FreeWAV);

    SampleRate = format.freq;
    Channels = std::min<int>(format.channels, 2);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, SampleRate, AUDIO_S16SYS, static_cast<Uint8>(Channels),
                           SampleRate),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), raw.get(), static_cast<int>(size)) != 0) return false;
    // Without the flush, the converter may hold back the last samples while it waits for more
    // input.
    SDL_AudioStreamFlush(converter.get());

    const int converted = SDL_AudioStreamAvailable(converter.get());
    auto& samples = _samples.emplace(static_cast<size_t>(converted) / sizeof(int16_t));
    SDL_AudioStreamGet(converter.get(), samples.data(), converted);
    // Samples count each channel: 88200 of them in stereo at 44100 Hz last one second.
    Seconds = static_cast<float>(samples.size()) / static_cast<float>(Channels) / static_cast<float>(SampleRate);
    return !samples.empty();
}

// The first call for an Ogg decodes all of it and writes to the clip although the method is const,
// so first calls from several threads need a lock. The reference lives as long as the clip.
const std::vector<int16_t>& AudioClip::Samples() const {
    if (_samples) return *_samples;

    const Decoder decoder = OpenDecoder(_file);
    const auto channels = static_cast<size_t>(Channels);
    auto& samples = _samples.emplace(stb_vorbis_stream_length_in_samples(decoder.get()) * channels);
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), Channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    // The decoder returns frames, not single values; this cuts off what it did not fill.
    samples.resize(static_cast<size_t>(frames) * channels);
    return samples;
}
