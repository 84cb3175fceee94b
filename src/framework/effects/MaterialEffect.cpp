#include "framework/effects/MaterialEffect.h"

#include <utility>

#include "engine/render/Sprite.h"

void MaterialEffect::Describe(Fields& field) { field("target", _target); }

bool MaterialEffect::HasMatchedComponent() {
    if (!_target) _target = OwnGraphic();
    return _target;
}

void MaterialEffect::ApplyMaterial(std::string_view shaderName) {
    _effectMat = Material::Create(shaderName);
    _effectMat->SetVector("_UVRect", Sprite::UVRect);
    _originMat = GetOriginMaterial();
    SetMaterial(_effectMat);
}

void MaterialEffect::ClearMaterials() {
    if (_effectMat) SetMaterial(_originMat);
    _effectMat = _originMat = nullptr;
}

void MaterialEffect::SetMaterial(MaterialPtr material) const {
    if (_target) _target->CustomMaterial = std::move(material);
}
