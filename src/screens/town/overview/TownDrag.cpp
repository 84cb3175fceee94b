/*
 * Turns a sideways drag into a page change: the start position is stored first, each move shifts
 * the container, and the release compares the two to choose a call on the panel.
 */
#include "screens/town/overview/TownDrag.h"

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/Numbers.h"
#include "screens/town/overview/UITownPanel.h"
#include "ui/UIManager.h"

TownDrag::TownDrag() { Accept({PointerEventType::BeginDrag, PointerEventType::Drag, PointerEventType::EndDrag}); }

void TownDrag::OnBeginDrag(const PointerEvent&) {
    Tween::Kill(&GetNode());
    _startPosition = GetNode().AnchoredPosition();
    _panel = UIManager::Instance().GetPanel<UITownPanel>();
}

void TownDrag::OnDrag(const PointerEvent& event) {
    const float x = GetNode().AnchoredPosition().x + event.Delta.x;
    // With a PageWidth of 1080, x stays between -1080 and 0, so neither page can be pulled past
    // its outer edge.
    GetNode().SetAnchoredPosition({Clamp(x, -UITownPanel::PageWidth, 0.0f), _startPosition.y});
}

void TownDrag::OnEndDrag(const PointerEvent&) {
    if (!_panel) return;
    const float moved = GetNode().AnchoredPosition().x - _startPosition.x;
    // A move of exactly 200 still returns; -201 turns right.
    if (std::abs(moved) <= _dragThreshold) {
        _panel->ReturnToPage();
    } else if (moved < 0) {
        _panel->TransitionToRight();
    } else {
        _panel->TransitionToLeft();
    }
}
