#pragma once

#include "engine/scene/Component.h"

class Image;

/// Makes the image on its node pulse between a least alpha and 1.
class AlphaLoop : public Component {
public:
    void Describe(Fields& field) override;

protected:
    void Start() override;

private:
    void Update() override;

    Handle<Image> _image;
    float _minAlpha = 0;
    float _speed = 1;
};
