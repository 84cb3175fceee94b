#pragma once

#include "engine/scene/Fields.h"

/// Goes on a dropdown's list, and turns the arrow over for as long as the list exists.
class DropdownArrow : public Component {
public:
    void Describe(Fields& field) override { field("arrow", Image_Arrow); }

    Handle<Node> Image_Arrow;

private:
    void Start() override { Turn(180); }
    void OnDestroy() override { Turn(0); }

    void Turn(float degrees) const {
        if (Image_Arrow) Image_Arrow->Rotation = degrees;
    }
};
