/*
 * Joins a button to scale feedback: the pointer handlers change the scale first and then invoke
 * the listeners, if the button is interactable and the animation concerned is switched on. The
 * resting scale is recorded on waking and restored on disabling, together with the hover mark. The
 * derived class narrows which points of the image count as hits.
 */
#include "ui/widgets/UIButtonExtend.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"

void UIButtonExtend::Describe(Fields& field) {
    Button::Describe(field);
    DescribeScaling(field);
    field("isClickClose", isClickClose);
    field("selectGo", selectGo);
}

void UIButtonExtend::OnPointerEnter(const PointerEvent& event) {
    if (!Interactable) return;
    ShowHoverMark(true);
    ShowHover(true, IsPressed());
    if (usePointerAnim) _pointerEnterAction.Invoke(event);
}

/// A button often stops being interactable by its own click, and must not then stay grown or shrunk.
void UIButtonExtend::OnPointerExit(const PointerEvent& event) {
    ShowHoverMark(false);
    if (IsPointerInside()) ShowHover(false, IsPressed());
    if (Interactable && usePointerAnim) _pointerExitAction.Invoke(event);
}

void UIButtonExtend::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!Interactable) return;
    ShowPress();
    if (useClickAnim) _pointerDownAction.Invoke(event);
}

void UIButtonExtend::OnPointerUp(const PointerEvent& event) {
    // The press is looked up before the base class handles the release, so a release without a
    // press leaves the scale alone.
    if (IsPressed()) ShowRelease(!isClickClose);
    Button::OnPointerUp(event);
    // Interactable is read afresh here, so a button switched off during the base call above stays
    // silent.
    if (Interactable && useClickAnim) _pointerUpAction.Invoke(event);
}

void UIButtonExtend::Awake() {
    Button::Awake();
    RecordScale(GetNode());
    ShowHoverMark(false);
}

void UIButtonExtend::OnDisable() {
    Button::OnDisable();
    ResetScale();
    ShowHoverMark(false);
}

void UIButtonExtend::ShowHoverMark(bool shown) const {
    if (selectGo) selectGo->SetActive(shown);
}

void UIButtonExtendWithAlphaRaycastTest::Describe(Fields& field) {
    UIButtonExtend::Describe(field);
    field("alphaRaycastTest", _alphaRaycastTest);
    field("alphaRaycastTestThreshold", _alphaRaycastTestThreshold);
    field("disableSelectState", _disableSelectState);
}

void UIButtonExtendWithAlphaRaycastTest::OnSelect() {
    if (!_disableSelectState) UIButtonExtend::OnSelect();
}

bool UIButtonExtendWithAlphaRaycastTest::IsRaycastLocationValid(Vec2 screenPoint) const {
    const auto* image = dynamic_cast<const Image*>(&TargetGraphic());
    if (!_alphaRaycastTest || !image) return true;
    // The comparison is strict: with the default threshold an alpha of 0 is refused and 0.01 is
    // accepted.
    return image->AlphaAt(PointerEvent{screenPoint}.PointIn(GetNode())) > _alphaRaycastTestThreshold;
}
