#pragma once

#include "engine/widgets/PointerHandler.h"

class UITownPanel;

/// Lets the finger move the town's pages, whose container it sits on.
class TownDrag : public PointerHandler {
public:
    TownDrag();

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    Vec2 _startPosition{};
    float _dragThreshold = 200;
    Handle<UITownPanel> _panel;
};
