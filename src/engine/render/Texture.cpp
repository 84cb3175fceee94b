/*
 * Owns a GL texture with fixed storage that is filled from a bitmap, by partial writes or from a
 * region of another texture. Every constructor ends up in the one that takes a width and height,
 * which allocates the storage before anything is written. Creation and writes go through a spare
 * texture unit, while Bind attaches the texture to the unit a shader samples.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace {

/// The texels that a region covers.
Rect TexelsOf(const TextureRegion& part) {
    const Vec2 size(part.Source->Width, part.Source->Height);
    // Rounding undoes small float errors, which the later casts to int would otherwise turn into a
    // lost texel.
    return {glm::round(part.UV.Min * size), glm::round(part.UV.Max * size)};
}

/// Changes go through a unit that no shader reads, so they cannot upset what is bound for a draw.
void BindForChange(GLuint texture) {
    glActiveTexture(GL_TEXTURE15);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

Texture::Texture(int width, int height) : Width(width), Height(height) {
    glGenTextures(1, &_id);
    BindForChange(_id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // GL's default filter for shrinking expects mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Texture::Texture(const Bitmap& pixels) : Texture(pixels.Width, pixels.Height) { Write(0, 0, pixels); }

Texture::Texture(const TextureRegion& part) : Texture(part, TexelsOf(part)) {}

Texture::Texture(const TextureRegion& part, const Rect& texels)
    : Texture(static_cast<int>(texels.Width()), static_cast<int>(texels.Height())) {
    // The source is attached to a temporary framebuffer, from which GL copies the texels. The
    // earlier read binding is put back afterwards, so later reads such as a screenshot are not
    // redirected.
    GLint drawing = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawing);
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, part.Source->_id, 0);
    BindForChange(_id);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(texels.Min.x), static_cast<GLint>(texels.Min.y),
                        Width, Height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawing);
    glDeleteFramebuffers(1, &reading);
}

Texture::~Texture() { glDeleteTextures(1, &_id); }

void Texture::Write(int x, int y, const Bitmap& pixels) {
    BindForChange(_id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width, pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels.data());
}

void Texture::Bind(int unit, Edges edges) const {
    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
    // Wrapping is stored in the texture, not the unit, so it is set on each bind: the last user
    // may have chosen other edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
