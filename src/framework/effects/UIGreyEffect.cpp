/*
 * Swaps a graphic's material and its labels' colours for grey ones and back. The first SetGrey
 * call runs Init, which saves the normal look before DoGrey changes anything.
 */
#include "framework/effects/UIGreyEffect.h"

#include "engine/widgets/Label.h"

namespace {

const Color TextGreyColor = *Color::Parse("#CACACA");
const Color OutlineGreyColor = *Color::Parse("#4B4B4B");

}  // namespace

void UIGreyEffect::Describe(Fields& field) { field("target", _target); }

void UIGreyEffect::SetGrey(bool useGrey) {
    if (!_init) Init();
    _isGrey = useGrey;
    DoGrey();
}

void UIGreyEffect::Init() {
    _init = true;
    if (!_target) _target = GetComponent<Graphic>();
    if (_target) _originMaterial = _target->CustomMaterial;
    _greyMaterial = Material::Create("Hidden/UIGreySprite");
    // Collected once, so labels added to the node later are not greyed.
    _textList = GetNode().GetComponentsInChildren<Label>();
    if (_textList.empty()) return;
    _textNormalColor = _textList.front()->Tint;
    _outlineNormalColor = _textList.front()->Outline.value_or(Color::Clear());
}

void UIGreyEffect::DoGrey() {
    if (!_target) return;
    _target->CustomMaterial = _isGrey ? _greyMaterial : _originMaterial;
    for (Label* label : _textList) {
        if (!label) continue;
        label->Tint = _isGrey ? TextGreyColor : _textNormalColor;
        // A label without an outline is skipped, since assigning a colour would give it one.
        if (label->Outline) label->Outline = _isGrey ? OutlineGreyColor : _outlineNormalColor;
    }
}
