#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

struct TextureRegion;

/// A GL texture, filtered bilinearly.
class Texture {
public:
    enum class Edges { Clamp, Repeat };

    Texture(int width, int height);
    explicit Texture(const Bitmap& pixels);
    /// A copy of part of another texture, which GL makes without decoding anything again.
    explicit Texture(const TextureRegion& part);
    Texture(const Texture&) = delete;
    ~Texture();

    void Write(int x, int y, const Bitmap& pixels);
    void Bind(int unit, Edges edges = Edges::Clamp) const;

    const int Width, Height;

private:
    /// `texels`: the part's rectangle within its source, in texels.
    Texture(const TextureRegion& part, const Rect& texels);

    unsigned _id = 0;
};

/// Where a picture lies among the textures.
struct TextureRegion {
    const Texture* Source = nullptr;
    Rect UV{{0, 0}, {1, 1}};
    /// Set only where saving the blend is worth a draw call.
    bool Opaque = false;
};
