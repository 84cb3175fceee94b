#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Visual.h"

class Material;
class Painter;

/// A visual that is drawn.
class Graphic : public Visual {
public:
    void Describe(Fields& field) override;

    /// Paints in the node's own space.
    virtual void Paint(Painter& painter) const = 0;

    Color Tint;
    /// None draws plainly, which lets the graphic share a draw call with its neighbours.
    std::shared_ptr<Material> CustomMaterial;
};
