/*
 * Packs rimmed pictures into one texture and returns the UVs of each without its rim.
 */
#include "engine/render/Atlas.h"

Atlas::Atlas(int side) : _texture(side, side), _skyline(side) {
    // The packer keeps a pointer to these nodes, so the vector must not be resized.
    stbrp_init_target(&_packer, side, side, _skyline.data(), side);
}

std::optional<TextureRegion> Atlas::Add(const Bitmap& pixels) {
    // The extra rim keeps the neighbours out of the filter's reach.
    const Bitmap rimmed = pixels.Extruded();
    stbrp_rect place{.w = rimmed.Width, .h = rimmed.Height};
    if (!stbrp_pack_rects(&_packer, &place, 1)) return std::nullopt;

    _texture.Write(place.x, place.y, rimmed);
    // Skips the rim: a picture 10 wide, packed at 0 in a side of 100, spans 0.01 to 0.11.
    const Vec2 corner(place.x + 1, place.y + 1);
    const Vec2 side(Side());
    return TextureRegion{&_texture, {corner / side, (corner + Vec2(pixels.Width, pixels.Height)) / side}};
}
