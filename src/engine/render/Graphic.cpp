/*
 * Names a graphic's fields; Material.h supplies the parser for its material.
 */
#include "engine/render/Graphic.h"

#include "engine/render/Material.h"

void Graphic::Describe(Fields& field) {
    field("color", Tint);
    field("material", CustomMaterial);
    field("raycast", RaycastTarget);
}
