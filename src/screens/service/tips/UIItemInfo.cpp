/*
 * Drives an item cell: setters fill whichever widgets exist, and pointer input is turned into
 * clicks, hovering, long presses and drags. A press starts a timing routine, and if it runs to its
 * end the press counts as long. When a drag begins, that flag and the presence of a drag callback
 * decide whether the picture is carried or the events go to the cached scroll view. Both flags
 * outlive the pointer's release, so that the handlers which follow can still tell what kind of
 * press it was.
 */
#include "screens/service/tips/UIItemInfo.h"

#include "data/config/GlobalConstData.h"
#include "engine/anim/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/effects/UIDissolveHelper.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UIAction.h"
#include "ui/widgets/UIButtonExtend.h"

namespace {

constexpr float LiftedScale = 1.1f;
constexpr float DissolveSeconds = 0.8f;

/// An empty path makes the image transparent.
void ShowSpriteOrNothing(Image& image, const std::string& path) {
    image.Tint = {1, 1, 1, path.empty() ? 0.0f : 1.0f};
    image.OverridePicture = nullptr;
    UIHandle::LoadSprite(&image, path);
}

}  // namespace

void UIItemInfo::Describe(Fields& field) {
    field("bgImage", _bgImage);
    field("iconImage", _iconImage);
    field("gradeImage", _gradeImage);
    field("itemNameText", _itemNameText);
    field("itemDescText", _itemDescText);
    field("itemCountText", _itemCountText);
    field("interactiveGo", _interactiveGo);
    field("selectTagGo", _selectTagGo);
    field("lockGo", _lockGo);
    field("equipGo", _equipGo);
    field("specialGo", _specialGo);
}

// Works for both UIButtonExtend and UIAction, which offer the same registration calls. The click
// itself is left to Init, since the two name it differently.
template <class Source>
void UIItemInfo::ListenTo(Source& source) {
    source.AddOnPointerEnterListen(this, &UIItemInfo::OnPointerEnter);
    source.AddOnPointerExitListen(this, &UIItemInfo::OnPointerExit);
    source.AddPointClickDown(this, &UIItemInfo::OnPointerPress);
    source.AddPointClickUP(this, &UIItemInfo::OnPointerRelease);
    source.AddBeginDrag(this, &UIItemInfo::OnBeginDrag);
    source.AddDrag(this, &UIItemInfo::OnDrag);
    source.AddEndDrag(this, &UIItemInfo::OnEndDrag);
}

// A cell without an interactive node still gets its id but takes no input. An existing extended
// button is preferred; otherwise a UIAction is found or added to supply the same events.
void UIItemInfo::Init(int id) {
    _id = id;
    if (!_interactiveGo) return;
    if (const auto button = _interactiveGo->GetComponent<UIButtonExtend>()) {
        button->OnClick.Add(this, &UIItemInfo::OnClick);
        ListenTo(*button);
    } else {
        const Handle<UIAction> action = _interactiveGo->GetOrAddComponent<UIAction>();
        action->AddPointClick(this, &UIItemInfo::OnClick);
        ListenTo(*action);
    }
}

Vec2 UIItemInfo::IconPos() const { return (_iconImage ? _iconImage->GetNode() : GetNode()).WorldPosition(); }

void UIItemInfo::InheritScrollRectEvent(ScrollView* view) { _cachedScrollRect = view; }

// An empty path clears the override but leaves the present sprite and tint alone, unlike SetIcon,
// where it makes the image transparent.
void UIItemInfo::SetBg(const std::string& spritePath) const {
    if (!_bgImage) return;
    _bgImage->OverridePicture = nullptr;
    if (!spritePath.empty()) ShowSpriteOrNothing(*_bgImage, spritePath);
}

void UIItemInfo::SetIcon(const std::string& spritePath) const {
    if (!_iconImage) return;
    ShowSpriteOrNothing(*_iconImage, spritePath);
    if (!_bgImage) return;
    // The background is shown or hidden together with the icon, and its tint goes back to the
    // default, so call this after anything else that tints it.
    _bgImage->SetActive(!spritePath.empty());
    _bgImage->Tint = Color();
}

void UIItemInfo::SetGrade(const std::string& spritePath) const {
    if (_gradeImage) ShowSpriteOrNothing(*_gradeImage, spritePath);
}

void UIItemInfo::SetItemName(const std::string& name) const {
    if (_itemNameText) _itemNameText->Text = name;
}

void UIItemInfo::SetItemDesc(const std::string& description) const {
    if (_itemDescText) _itemDescText->Text = description;
}

void UIItemInfo::SetItemCount(int count, bool needPrefix, bool show) const {
    if (!_itemCountText) return;
    _itemCountText->SetActive(show);
    _itemCountText->Text = Format(needPrefix ? "X{0}" : "{0}", count);
}

// Needs both images, or nothing happens. The copy goes under the background's parent, is placed
// over the icon, and destroys itself through the effect's callback.
void UIItemInfo::Dissolution(Vec2 dir) const {
    if (!_bgImage || !_iconImage) return;
    Tween::Fade(_bgImage, 0, DissolveSeconds);
    const Handle<Node> copy = _iconImage->GetNode().Clone(_bgImage->GetNode().Parent());
    copy->SetWorldPosition(IconPos());

    UIDissolveHelper& effect = *copy->GetOrAddComponent<UIDissolveHelper>();
    // Normalising a zero vector would divide by zero, so it is passed on as it is. A direction of
    // (3, 4) becomes (0.6, 0.8).
    if (dir != Vec2{}) dir = glm::normalize(dir);
    effect.dissolveDirX = dir.x;
    effect.dissolveDirY = dir.y;
    effect.SetEnabled(true);
    effect.ShowEffect([copy] { copy->Destroy(); });
}

void UIItemInfo::ShowMark(Node* mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

// The long-press flag is cleared at the next press, not at release, so a click that arrives after
// a long hold is still swallowed, even in a cell that cannot be dragged.
void UIItemInfo::OnClick() const {
    if (!_isDragging && !_isLongPress && _clickCallback) _clickCallback(_id);
}

void UIItemInfo::OnPointerEnter() const {
    if (!_isDragging && _hoverCallback) _hoverCallback(_id, true);
}

void UIItemInfo::OnPointerExit() const {
    if (_hoverCallback) _hoverCallback(_id, false);
}

void UIItemInfo::OnPointerPress() {
    StopHold();
    _isLongPress = false;
    _hold = StartRoutine(Hold());
}

// Undoes the enlargement of a long press that never became a drag. During a drag the scale is left
// to OnEndDrag.
void UIItemInfo::OnPointerRelease() {
    StopHold();
    if (!_isDragging && _isLongPress) _interactiveGo->Scale = Vec2(1);
}

void UIItemInfo::OnBeginDrag(const PointerEvent& event) {
    // Stopping the timer fixes the kind of drag here: a drag that began as scrolling cannot turn
    // into carrying halfway, because the long-press flag no longer changes. The hover is ended
    // before the drag flag goes up, and that flag then holds back new enter reports.
    StopHold();
    OnPointerExit();
    _isDragging = true;
    if (!IsCarried()) {
        if (_cachedScrollRect) _cachedScrollRect->OnBeginDrag(event);
    } else if (_dragStateCallback(_id, true, {})) {
        _interactiveGo->SetParent(&GetNode().GetComponentInParent<Canvas>()->GetNode(), Keep::World);
    }
}

void UIItemInfo::OnDrag(const PointerEvent& event) const {
    if (!_isDragging) return;
    if (IsCarried()) {
        // The movement is divided by the cell's scale: at a scale of 0.5, a pointer movement of 10
        // shifts the picture by 20 units.
        _interactiveGo->SetAnchoredPosition(_interactiveGo->AnchoredPosition() + event.Delta / GetNode().Scale.x);
    } else if (_cachedScrollRect) {
        _cachedScrollRect->OnDrag(event);
    }
}

void UIItemInfo::OnEndDrag(const PointerEvent& event) {
    // Clears the flag and tests its old value in one step, so an end without a beginning is
    // ignored.
    if (!std::exchange(_isDragging, false)) return;
    if (!IsCarried()) {
        if (_cachedScrollRect) _cachedScrollRect->OnEndDrag(event);
    } else if (_dragStateCallback(_id, false, event.Position)) {
        // Back under the cell, the picture returns to its anchor at normal size and becomes the
        // first child again.
        _interactiveGo->SetParent(&GetNode(), Keep::World);
        _interactiveGo->SetAnchoredPosition({});
        _interactiveGo->Scale = Vec2(1);
        _interactiveGo->SetSiblingIndex(0);
    }
}

// Counts unscaled time, so slowed or paused game time does not lengthen the hold. With a threshold
// of 0.25 and frames of 0.1 seconds, the press becomes long on the third frame. The picture grows
// just where a drag callback exists, as a sign that it can be carried.
Routine UIItemInfo::Hold() {
    for (float held = 0; held < GlobalConstData::PressHoldTimeThreshold; held += Clock::UnscaledDeltaTime()) {
        co_await NextFrame();
    }
    _isLongPress = true;
    if (_dragStateCallback) _interactiveGo->Scale *= LiftedScale;
}

void UIItemInfo::StopHold() const {
    if (_hold) _hold->Stop();
}
