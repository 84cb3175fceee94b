#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Fields.h"

class Material;
class Sprite;

using MaterialPtr = std::shared_ptr<Material>;

/// A shader from Shaders/ with values for its uniforms.
class Material {
public:
    using Value = std::variant<float, Vec4, const Sprite*>;
    using Properties = std::map<std::string, Value, std::less<>>;

    /// Never null: a missing shader is reported as a fault, and its material draws plainly.
    static MaterialPtr Create(std::string_view shaderName);

    explicit Material(std::string_view shaderName);

    const std::string& ShaderName() const { return _shaderName; }
    const std::string& Source() const { return _source; }
    /// Whether the shader declares a uniform of that name.
    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.R, value.G, value.B, value.A)); }
    /// The shader finds the scale and the offset in the vector `<name>Tiling`. No sprite stands for plain white.
    void SetTexture(std::string_view name, const Sprite* sprite, Vec2 scale = Vec2(1), Vec2 offset = {});

    /// Zero for a property that has not been set.
    float GetFloat(std::string_view name) const { return Get<float>(name); }
    Vec4 GetVector(std::string_view name) const { return Get<Vec4>(name); }
    const Properties& AllProperties() const { return _properties; }

private:
    void Set(std::string_view name, Value value) { _properties.insert_or_assign(std::string(name), value); }

    template <class T>
    T Get(std::string_view name) const {
        const auto found = _properties.find(name);
        return found != _properties.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second)
                                                                                      : T{};
    }

    std::string _shaderName;
    const std::string& _source;
    Properties _properties;
};

/// By shader name; "" is none. Clones share the material.
template <>
struct FieldType<MaterialPtr> {
    static MaterialPtr Parse(std::string_view text, const Node&) {
        return text.empty() ? nullptr : Material::Create(text);
    }
};
