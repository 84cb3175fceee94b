#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

/// A linked GL program around a shader's `vec4 Shade(vec4 color, vec2 uv)`.
class Program {
public:
    /// An empty source draws plainly. Throws with the compiler's message.
    explicit Program(std::string_view source);
    Program(const Program&) = delete;
    ~Program();

    /// Makes it current, with every uniform that an earlier material may have set back at zero.
    void Use(Vec2 viewportSize) const;

    void Set(const std::string& name, float value) const;
    void Set(const std::string& name, Vec4 value) const;
    void SetSampler(const std::string& name, int unit) const;

private:
    void ClearUniforms() const;

    unsigned _id;
};
