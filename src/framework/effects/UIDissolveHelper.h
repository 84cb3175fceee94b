#pragma once

#include "framework/effects/DissolveHelperBase.h"

/// The dissolve of fighters and item icons: its target may be a sprite renderer or an image.
class UIDissolveHelper : public DissolveHelperBase {
protected:
    Handle<Graphic> OwnGraphic() const override { return GetComponent<Graphic>(); }
    std::string_view ShaderName() const override {
        return effectType == EffectType::Dir ? "Effect/Unlit/DirDisssolve/UI" : "Effect/Unlit/CenterDisssolve/UI";
    }
};
