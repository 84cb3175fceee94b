#pragma once

#include <stb/stb_rect_pack.h>

#include <optional>
#include <vector>

#include "engine/render/Texture.h"

/// One square texture that small pictures share, so that they can share a draw call.
class Atlas {
public:
    explicit Atlas(int side);

    int Side() const { return _texture.Width; }
    /// Nothing when there is no room left.
    std::optional<TextureRegion> Add(const Bitmap& pixels);

private:
    Texture _texture;
    stbrp_context _packer;
    std::vector<stbrp_node> _skyline;
};
