#pragma once

#include <string>

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "ui/base/UISimpleItem.h"

/// A row that shows the sprite at a resource path.
class UIIconItem : public UISimpleItem<std::string> {
public:
    void Describe(Fields& field) override { field("image", _image); }

protected:
    void OnInit(const std::string& path) override { _image->Picture = Sprite::Load(path); }

private:
    Handle<Image> _image;
};
