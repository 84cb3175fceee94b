/*
 * Switches a toggle, shows its state through two child nodes, and keeps at most one toggle of a
 * group on by switching the others off.
 */
#include "engine/widgets/Toggle.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/widgets/NamedChild.h"

void ToggleGroup::Describe(Fields& field) { field("allowSwitchOff", AllowSwitchOff); }

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = GetNode().GetComponentsInChildren<Toggle>(Search::IncludeInactive);
    // Drops toggles that answer to another group, such as one nested below this.
    std::erase_if(toggles, [this](const Handle<Toggle>& toggle) { return toggle->Group() != this; });
    return toggles;
}

void Toggle::Describe(Fields& field) {
    Selectable::Describe(field);
    field("isOn", _isOn);
    field("on", _on);
    field("off", _off);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Handle<ToggleGroup> group = Group();
    // In a group without AllowSwitchOff, a click on the toggle that is on does nothing.
    if (Interactable && (!_isOn || !group || group->AllowSwitchOff)) SetIsOn(!_isOn);
}

Handle<ToggleGroup> Toggle::Group() const { return GetNode().GetComponentInParent<ToggleGroup>(); }

void Toggle::Switch(bool on, bool notify) {
    // Changed before anything else runs, so a nested call with the same state ends here.
    if (std::exchange(_isOn, on) == on) return;
    ShowState();
    if (const Handle<ToggleGroup> group = Group(); group && on) {
        // A listener may choose yet another toggle, and then this change is stale.
        for (const Handle<Toggle>& other : group->Toggles()) {
            if (other && other != this && _isOn) other->Switch(false, notify);
        }
    }
    // The others have already reported going off. This one stays silent if a listener switched it
    // back or destroyed it.
    if (notify && _isOn == on && IsAlive()) OnValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (OrNamedChild(_on, *this, "On")) _on->SetActive(_isOn);
    if (OrNamedChild(_off, *this, "Off")) _off->SetActive(!_isOn);
}
