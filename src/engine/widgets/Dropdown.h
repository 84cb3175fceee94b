#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

class Label;

/// One choice among a few texts, shown in the label "Text". A click opens a copy of the hidden descendant "List" in
/// front of the screen, with its row "Option" repeated as "Option0", "Option1" ...; the chosen row shows its "On".
class Dropdown : public Selectable {
public:
    void Describe(Fields& field) override;
    void OnPointerClick(const PointerEvent&) override;

    int Value() const { return _value; }
    /// Keeps within the options, and raises OnValueChanged only on a change.
    void SetValue(int value);
    const std::vector<std::string>& Options() const { return _options; }

    Signal<int> OnValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    void AddRow(const Node& pattern, int index);
    void Close();
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _caption;
    Handle<Node> _list;
    /// Covers the screen while the list is open, and holds the list.
    Handle<Node> _blocker;
};
