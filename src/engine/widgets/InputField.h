#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

class Label;
enum class EditKey;

/// One line of text that the player edits while the field is selected. It shows in the label "Text", which scrolls
/// with the caret and is cut off at its parent; the label "Placeholder" shows while there is none.
class InputField : public Selectable {
public:
    InputField();

    void Describe(Fields& field) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnUpdateSelected() override;
    void OnDeselect() override;

    const std::string& Text() const { return _text; }
    /// Raises OnValueChanged only on a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    Handle<Label> Placeholder();

    /// The most characters that the player can enter; 0 sets no limit.
    int CharacterLimit = 0;
    bool DigitsOnly = false;

    Signal<const std::string&> OnValueChanged;
    /// Enter was pressed; OnEndEdit follows.
    Signal<const std::string&> OnSubmit;
    /// Editing is over, by Enter or by a press elsewhere.
    Signal<const std::string&> OnEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Insert(std::string_view typed);
    void Apply(EditKey key);
    size_t IndexAt(float x) const;
    void Show();
    void ShowCaret(size_t index);
    void StopEditing();

    std::string _text;
    /// In characters.
    size_t _caretIndex = 0;
    double _caretMovedAt = 0;
    /// How far the label has been moved left of its place to keep the caret in view.
    float _scrolled = 0;
    Handle<Label> _label, _placeholder;
    Handle<Node> _caret;
};
