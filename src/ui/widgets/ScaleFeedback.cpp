/*
 * Scales a control for hover and press feedback. RecordScale must come first, since it stores the
 * node and the scale that the other methods work from.
 */
#include "ui/widgets/ScaleFeedback.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"

void ScaleFeedback::DescribeScaling(Fields& field) {
    field("usePointerAnim", usePointerAnim);
    field("useClickAnim", useClickAnim);
    field("lessenMultiple", lessenMultiple);
    field("magnifyMultiple", magnifyMultiple);
    field("pointerTransitionTime", pointerTransitionTime);
    field("clickTransitionTime", clickTransitionTime);
}

void ScaleFeedback::RecordScale(Node& node) {
    _scaled = &node;
    _scale = node.Scale;
}

void ScaleFeedback::ShowHover(bool inside, bool pressed) {
    _pointerInside = inside;
    // While pressed, only the pointer's position is noted, so the control stays small and the
    // release picks the size.
    if (usePointerAnim && !pressed) ScaleTo(inside ? magnifyMultiple : 1, pointerTransitionTime);
}

void ScaleFeedback::ShowPress() {
    if (useClickAnim) ScaleTo(lessenMultiple, clickTransitionTime);
}

void ScaleFeedback::ShowRelease(bool mayStayLarge) {
    if (!useClickAnim && !usePointerAnim) return;
    const bool large = mayStayLarge && _pointerInside && usePointerAnim;
    ScaleTo(large ? magnifyMultiple : 1, large ? pointerTransitionTime : clickTransitionTime);
}

void ScaleFeedback::ResetScale() {
    if (_tweener) _tweener->Kill();
    _scaled->Scale = _scale;
    _pointerInside = false;
}

void ScaleFeedback::ScaleTo(float multiple, float seconds) {
    if (_tweener) _tweener->Kill();
    // Multiplies the recorded scale, not the present one, so interrupted tweens do not add up: a
    // recorded 2 shrinks to 1.8 at 0.9.
    _tweener = &Tween::Scale(_scaled, _scale * multiple, seconds);
}
