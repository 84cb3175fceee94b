#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

class Toggle;

/// Of the toggles below its node, at most one is on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& field) override;

    /// Hidden ones too, in the tree's order.
    std::vector<Handle<Toggle>> Toggles() const;

    /// Whether a click may turn the chosen toggle off. Code always may.
    bool AllowSwitchOff = false;
};

/// A switch that shows its descendant "On" or "Off".
class Toggle : public Selectable {
public:
    void Describe(Fields& field) override;
    void OnPointerClick(const PointerEvent&) override;

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged only on a change; in a group, the toggle that goes off is heard first.
    void SetIsOn(bool on) { Switch(on, true); }
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }
    /// The nearest one above.
    Handle<ToggleGroup> Group() const;

    Signal<bool> OnValueChanged;

protected:
    void OnEnable() override { ShowState(); }

private:
    void Switch(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    Handle<Node> _on, _off;
};
