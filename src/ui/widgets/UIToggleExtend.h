#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/ScaleFeedback.h"

class Label;

/// A toggle that answers the pointer with its scale.
class UIToggleExtend : public Toggle, public ScaleFeedback {
public:
    UIToggleExtend();

    void Describe(Fields& field) override;
    void OnPointerEnter(const PointerEvent&) override { ShowHover(true, IsPressed()); }
    void OnPointerExit(const PointerEvent&) override { ShowHover(false, IsPressed()); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
};

/// Colours a label by a toggle's state: by default the nearest toggle above and the first label below.
class UIToggleText : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Awake() override;
    void Recolour(bool on) const;

    Handle<Toggle> _toggle;
    Handle<Label> _label;
    Color _enableColor, _disableColor;
};
