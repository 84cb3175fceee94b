/*
 * Loads sprites by path and keeps them in one shared map, so that equal paths share one object.
 * Load finds the picture, and the constructor reads its size and optional slice borders. Pixels
 * are decoded only on demand: Decode returns a fresh bitmap each time, while AlphaAt keeps one for
 * later samples.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singleton.h"
#include "engine/io/Resources.h"

namespace {

/// Failures are kept too, so that each is reported once.
struct LoadedSprites : Singleton<LoadedSprites> {
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> ByPath;
};

Vec4 ReadBorder(std::string_view path) {
    // The .slice file is optional; without it the borders stay zero and the sprite is not sliced.
    const auto text = Resources::Read(path, ".slice");
    Vec4 border{};
    if (text && !(std::istringstream(*text) >> border.x >> border.y >> border.z >> border.w)) {
        throw std::runtime_error("its .slice file must hold four numbers");
    }
    return border;
}

}  // namespace

const Sprite* Sprite::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    auto& loaded = LoadedSprites::Instance().ByPath;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second.get();

    // This puts a null entry in the map before loading, which is what remains if loading fails.
    auto& sprite = loaded[std::string(path)];
    Guard("Sprite " + std::string(path), [&] {
        const auto file = Resources::Find(path, ".png");
        if (!file) throw std::runtime_error("there is no such picture");
        sprite = std::make_unique<Sprite>(path, *file);
    });
    return sprite.get();
}

Sprite::Sprite(std::string_view path, std::filesystem::path file)
    : Path(path), Size(Bitmap::SizeOf(file)), Border(ReadBorder(path)), _file(std::move(file)) {}

Bitmap Sprite::Decode() const {
    Bitmap pixels(1, 1);
    Guard("Sprite " + Path, [&] { pixels = Bitmap::Load(_file); });
    return pixels;
}

float Sprite::AlphaAt(Vec2 share) const {
    if (!_readBack) _readBack = Decode();
    // Texel centres lie at halves. With a width of 4, a share of 0.5 gives 1.5, an equal blend of
    // texels 1 and 2.
    const Vec2 texel = Vec2(Clamp01(share.x), Clamp01(share.y)) * Size - 0.5f;
    const Vec2 weight = glm::fract(texel);
    const auto alpha = [&](int right, int up) {
        return _readBack->Clamped(FloorToInt(texel.x) + right, FloorToInt(texel.y) + up).A / 255.0f;
    };
    return glm::mix(glm::mix(alpha(0, 0), alpha(1, 0), weight.x), glm::mix(alpha(0, 1), alpha(1, 1), weight.x),
                    weight.y);
}
