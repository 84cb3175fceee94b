/*
 * Binds the shared dissolve logic to a SpriteRenderer and picks the shader by effectType, where
 * every value other than Dir gets the centre variant.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/effects/DissolveHelperBase.h"

/// The dissolve of a sprite in the world.
class SpriteRenderDissolveHelper : public DissolveHelperBase {
protected:
    Handle<Graphic> OwnGraphic() const override { return GetComponent<SpriteRenderer>(); }
    std::string_view ShaderName() const override {
        return effectType == EffectType::Dir ? "Effect/Unlit/DirDisssolve/SpriteRenderer"
                                             : "Effect/Unlit/CenterDisssolve/SpriteRenderer";
    }
};
