#pragma once

#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/render/Material.h"

/// The base of the effects that lend their target a material for a while, and then give it its own back.
class MaterialEffect : public Component {
public:
    void Describe(Fields& field) override;

protected:
    /// The graphic that is the target when the template names none.
    virtual Handle<Graphic> OwnGraphic() const = 0;

    bool HasMatchedComponent();
    /// Puts a new material of that shader on the target, which must exist.
    void ApplyMaterial(std::string_view shaderName);
    /// Does nothing unless a material is applied.
    void ClearMaterials();
    void OnDestroy() override { ClearMaterials(); }

    MaterialPtr _effectMat;

private:
    MaterialPtr GetOriginMaterial() const { return _target ? _target->CustomMaterial : nullptr; }
    void SetMaterial(MaterialPtr material) const;

    Handle<Graphic> _target;
    MaterialPtr _originMat;
};
