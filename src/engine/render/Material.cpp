/*
 * Reads shader texts through a cache that expands their includes, and answers from the text which
 * uniforms a shader declares. Materials of the same shader refer to one cached text, while each
 * holds its own values.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"

namespace {

/// Shader texts by name, with their #include lines expanded.
class ShaderSources : public Singleton<ShaderSources> {
public:
    // The reference stays valid as further shaders are added, since a std::map never moves its
    // entries; materials and the nested calls made by Read both rely on that.
    const std::string& Get(std::string_view name) {
        // The entry is made before it is filled, so a circular include finds an empty text.
        const auto [entry, isNew] = _sources.try_emplace(std::string(name));
        if (isNew) entry->second = Read(entry->first);
        return entry->second;
    }

private:
    std::string Read(const std::string& name) {
        const auto text = Resources::Read("Shaders/" + name, ".glsl");
        if (!text) {
            ReportFault("There is no shader " + name);
            // This empty text is cached too, so a missing shader is reported once.
            return {};
        }
        std::vector<std::string> lines = Split(*text, '\n');
        for (std::string& line : lines) {
            // The two quotes of `#include "Noise"` leave three pieces, with the name in the
            // middle.
            const std::vector<std::string> pieces = Split(line, '"');
            if (line.starts_with("#include") && pieces.size() == 3) line = Get(pieces[1]);
        }
        return Join(lines, "\n");
    }

    std::map<std::string, std::string> _sources;
};

}  // namespace

MaterialPtr Material::Create(std::string_view shaderName) { return std::make_shared<Material>(shaderName); }

Material::Material(std::string_view shaderName)
    : _shaderName(shaderName), _source(ShaderSources::Instance().Get(shaderName)) {}

bool Material::HasProperty(std::string_view name) const {
    return std::ranges::any_of(Split(_source, '\n'), [&](const std::string& line) {
        // Cut at the semicolon, so words in a comment behind the declaration cannot match.
        const std::vector<std::string> words = Split(line.substr(0, line.find(';')), " ,");
        return words.front() == "uniform" && std::ranges::find(words, name) != words.end();
    });
}

void Material::SetTexture(std::string_view name, const Sprite* sprite, Vec2 scale, Vec2 offset) {
    // Only the pointer is kept, so the sprite must outlive its use by the material.
    Set(name, sprite);
    SetVector(std::string(name) + "Tiling", Vec4(scale, offset));
}
