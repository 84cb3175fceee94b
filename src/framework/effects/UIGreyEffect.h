#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Graphic;
class Label;

/// Shows a widget as unavailable by greying it and the labels on it. The first label's colours, as they were at the
/// first call, are what all labels return to.
class UIGreyEffect : public Component {
public:
    void Describe(Fields& field) override;

    void SetGrey(bool useGrey);
    bool IsGrey() const { return _isGrey; }

private:
    void Init();
    void DoGrey();

    Handle<Graphic> _target;
    MaterialPtr _originMaterial, _greyMaterial;
    std::vector<Handle<Label>> _textList;
    Color _textNormalColor;
    Color _outlineNormalColor = Color::Clear();
    bool _init = false;
    bool _isGrey = false;
};
