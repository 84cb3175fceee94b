/*
 * Turns picture files into premultiplied pixels stored bottom row first, writes such pixels back
 * out, and derives smaller or rimmed copies in memory. Load and Save each reverse the row order,
 * because stb counts rows from the top.
 */
#include "engine/render/Bitmap.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr int Channels = 4;
// Save hands the pixels to stb as raw bytes, so a Pixel must be four of them without padding.
static_assert(sizeof(Pixel) == Channels);

[[noreturn]] void RejectPicture(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file.string(), stbi_failure_reason()));
}

Pixel Premultiplied(const stbi_uc* rgba) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255, hence 101, where plain
    // division would give 100.
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((rgba[channel] * rgba[3] + 127) / 255); };
    return {scaled(0), scaled(1), scaled(2), rgba[3]};
}

}  // namespace

Vec2 Bitmap::SizeOf(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Reads the header without decoding any pixels.
    if (!stbi_info(file.c_str(), &width, &height, &channels)) RejectPicture(file);
    return {width, height};
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Owned from the start, so the decoded bytes are freed even if allocating the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load(file.c_str(), &width, &height, &channels, Channels), stbi_image_free);
    if (!decoded) RejectPicture(file);

    Bitmap bitmap(width, height);
    const stbi_uc* rgba = decoded.get();
    // The top row is decoded first and belongs in the last row here, while `rgba` simply runs on
    // through both loops.
    for (int y = height - 1; y >= 0; --y) {
        Pixel* row = &bitmap.At(0, y);
        for (int x = 0; x < width; ++x, rgba += Channels) row[x] = Premultiplied(rgba);
    }
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    // Starts at the top row, which is stored last; the negative stride then leads down through
    // memory.
    const Pixel* topRow = Pixels.data() + (Height - 1) * Width;
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, topRow, -Width * Channels)) {
        throw std::runtime_error("cannot write the picture " + file.string());
    }
}

Pixel Bitmap::Clamped(int x, int y) const {
    // Needs at least one pixel, as std::clamp is undefined when its upper bound is below the
    // lower.
    return Pixels[std::clamp(y, 0, Height - 1) * Width + std::clamp(x, 0, Width - 1)];
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(Pixels, [](Pixel pixel) { return pixel.A == 255; });
}

Bitmap Bitmap::Halved() const {
    // Rounds up, so a width of 5 gives 3, and the odd last column or row is averaged with itself.
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    Pixel* out = half.Pixels.data();
    for (int y = 0; y < Height; y += 2) {
        const Pixel* lower = &Pixels[y * Width];
        const Pixel* upper = y + 1 < Height ? lower + Width : lower;
        for (int left = 0; left < Width; left += 2) {
            const int right = left + 1 < Width ? left + 1 : left;
            const auto mean = [&](uint8_t Pixel::*of) {
                return static_cast<uint8_t>(
                    (lower[left].*of + lower[right].*of + upper[left].*of + upper[right].*of + 2) / 4);
            };
            *out++ = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(Width + 2, Height + 2);
    for (int y = 0; y < larger.Height; ++y) {
        // Rows 0 and 1 of the result both come from row 0, and the last two both from the last
        // row.
        const Pixel* row = &Pixels[std::clamp(y - 1, 0, Height - 1) * Width];
        larger.At(0, y) = row[0];
        std::copy_n(row, Width, &larger.At(1, y));
        larger.At(Width + 1, y) = row[Width - 1];
    }
    return larger;
}
