/*
 * Builds a GL program from a fixed vertex shader and a fragment frame that calls the material's
 * Shade function. The constructor compiles both, links them and throws the gathered messages if
 * linking fails. Use has to come before the setters, because glUniform calls act on the current
 * program, and because it wipes values set earlier.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"

namespace {

// Pixels become clip coordinates: with a viewport 800 wide, x = 600 gives 0.5. The version
// directive must stay the first thing in the text.
constexpr std::string_view VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aTint;
uniform vec2 uViewport;
out vec2 vUV;
flat out vec4 vTint;
void main() {
    vUV = aUV;
    vTint = aTint;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
})";

// Shade is declared ahead of main so that its body can be appended at the end. The closing line
// directive makes compiler messages count lines from the start of the material's own source.
constexpr std::string_view FragmentFrame = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uTime;
in vec2 vUV;
flat in vec4 vTint;
out vec4 oColor;
vec4 Shade(vec4 color, vec2 uv);
void main() { oColor = Shade(texture(uTexture, vUV) * vTint, vUV); }
#line 1
)";

constexpr std::string_view PlainShade = "vec4 Shade(vec4 color, vec2 uv) { return color; }";

/// The time starts over now and then, as a float could not count the frames of a run of days.
constexpr double TimePeriod = 3600;

/// Gives the compiler's message, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until the program goes.
    glDeleteShader(shader);
    return message;
}

}  // namespace

Program::Program(std::string_view source) : _id(glCreateProgram()) {
    const std::string fragment = std::string(FragmentFrame).append(source.empty() ? PlainShade : source);
    std::string messages = Attach(_id, GL_VERTEX_SHADER, std::string(VertexSource));
    messages += Attach(_id, GL_FRAGMENT_SHADER, fragment);
    // Compile status is not checked separately: a shader that failed to compile makes the link
    // fail too, and its message is already collected.
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char linkMessage[1024] = "";
    glGetProgramInfoLog(_id, sizeof linkMessage, nullptr, linkMessage);
    // The destructor does not run when a constructor throws, so the program is deleted here.
    glDeleteProgram(_id);
    throw std::runtime_error(messages + linkMessage);
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Use(Vec2 viewportSize) const {
    glUseProgram(_id);
    // This also zeroes uTime, so the engine's own values are set after it.
    ClearUniforms();
    glUniform2f(glGetUniformLocation(_id, "uViewport"), viewportSize.x, viewportSize.y);
    Set("uTime", static_cast<float>(std::fmod(Clock::Time(), TimePeriod)));
}

void Program::Set(const std::string& name, float value) const {
    // GL ignores a location of -1, so a name that the shader does not use has no effect.
    glUniform1f(glGetUniformLocation(_id, name.c_str()), value);
}

void Program::Set(const std::string& name, Vec4 value) const {
    glUniform4f(glGetUniformLocation(_id, name.c_str()), value.x, value.y, value.z, value.w);
}

void Program::SetSampler(const std::string& name, int unit) const {
    glUniform1i(glGetUniformLocation(_id, name.c_str()), unit);
}

void Program::ClearUniforms() const {
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64];
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, i, sizeof name, nullptr, &length, &type, name);
        if (type == GL_FLOAT) Set(name, 0.0f);
        if (type == GL_FLOAT_VEC4) Set(name, Vec4{});
    }
}
