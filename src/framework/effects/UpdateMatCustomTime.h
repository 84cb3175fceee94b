#pragma once

#include "engine/core/Clock.h"
#include "engine/render/Graphic.h"
#include "engine/render/Material.h"

/// Writes the unscaled time into a material in every frame. The template names the graphic that has the material.
class UpdateMatCustomTime : public Component {
public:
    void Describe(Fields& field) override { field("customControlledMat", _materialOwner); }

protected:
    void OnEnable() override {
        _customControlledMat = _materialOwner ? _materialOwner->CustomMaterial : nullptr;
        if (!_customControlledMat) SetEnabled(false);
    }

private:
    void Update() override { _customControlledMat->SetFloat("_customTime", Clock::UnscaledTime()); }

    Handle<Graphic> _materialOwner;
    MaterialPtr _customControlledMat;
};
