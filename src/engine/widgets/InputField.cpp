/*
 * Edits a line of text at a caret and shows it in a scrolling label. While the field is selected,
 * OnUpdateSelected runs the key steps through Apply and Insert, then Show rebuilds the label,
 * caret and scroll. The text is stored as UTF-8 but edited as code points, which _caretIndex
 * counts; it must not pass their number, so SetTextWithoutNotify clamps it. StopEditing undoes
 * what editing set up.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NamedChild.h"
#include "engine/widgets/Pointer.h"

namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

bool IsControl(char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); }

Handle<Node> CreateCaret(const Label& label) {
    const Handle<Node> caret = Node::Create("Caret", &label.GetNode());
    caret->SetSize({CaretWidth, label.FontSize * 1.2f});
    caret->AddComponent<Image>()->Tint = label.Tint;
    return caret;
}

}  // namespace

InputField::InputField() { Accept({PointerEventType::UpdateSelected}); }

void InputField::Describe(Fields& field) {
    Selectable::Describe(field);
    field("text", _text);
    field("characterLimit", CharacterLimit);
    field("digitsOnly", DigitsOnly);
    field("label", _label);
    field("placeholder", _placeholder);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (_label) _caretIndex = IndexAt(event.PointIn(_label->GetNode()).x);
    _caretMovedAt = Clock::UnscaledTime();
}

void InputField::OnUpdateSelected() {
    for (const KeyInput& step : Input::Instance().KeySteps()) {
        // Enter or a listener can end the selection in the middle of the loop, and the remaining
        // steps are then not applied.
        if (!IsSelected()) break;
        step.Key ? Apply(*step.Key) : Insert(step.Text);
        _caretMovedAt = Clock::UnscaledTime();
    }
    if (!IsSelected()) return;
    const Rect bounds = GetNode().WorldRect();
    Input::Instance().WantedText = Rect{Camera::WorldToScreen(bounds.Min), Camera::WorldToScreen(bounds.Max)};
    Show();
}

void InputField::OnDeselect() {
    if (!IsSelected()) return;
    StopEditing();
    // A copy goes out, so that a listener that sets the text does not change what the next one
    // receives.
    OnEndEdit.Invoke(std::string(_text));
}

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    SetTextWithoutNotify(text);
    OnValueChanged.Invoke(std::string(_text));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _text = text;
    _caretIndex = std::min(_caretIndex, DecodeUtf8(_text).size());
    Show();
}

Handle<Label> InputField::Placeholder() { return OrNamedChild(_placeholder, *this, "Placeholder"); }

void InputField::OnEnable() {
    if (OrNamedChild(_label, *this, "Text")) {
        // Without markup, an index into the text is also an index into the label's characters,
        // which placing the caret relies on.
        _label->Markup = _label->Wrap = false;
        _label->GetNode().Parent()->GetOrAddComponent<Clip>();
    }
    Show();
}

void InputField::OnDisable() {
    // StopEditing itself raises no OnEndEdit, unlike OnDeselect.
    if (IsSelected()) StopEditing();
    Selectable::OnDisable();
}

void InputField::Insert(std::string_view typed) {
    std::u32string text = DecodeUtf8(_text);
    for (const char32_t c : DecodeUtf8(typed)) {
        // The limit binds typing, not SetText. Under a limit of 5, typing "xyz" after "abc" adds
        // "xy".
        if (CharacterLimit > 0 && std::ssize(text) >= CharacterLimit) break;
        if (DigitsOnly ? c >= U'0' && c <= U'9' : !IsControl(c)) text.insert(_caretIndex++, 1, c);
    }
    SetText(EncodeUtf8(text));
}

void InputField::Apply(EditKey key) {
    std::u32string text = DecodeUtf8(_text);
    switch (key) {
        // The comparison subtracts 1 or 0, so the unsigned index cannot wrap below the start.
        case EditKey::Left: _caretIndex -= _caretIndex > 0; break;
        case EditKey::Right: _caretIndex += _caretIndex < text.size(); break;
        case EditKey::Home: _caretIndex = 0; break;
        case EditKey::End: _caretIndex = text.size(); break;
        case EditKey::Delete: SetText(EncodeUtf8(text.erase(_caretIndex, 1))); break;
        case EditKey::Backspace:
            if (_caretIndex > 0) SetText(EncodeUtf8(text.erase(--_caretIndex, 1)));
            break;
        case EditKey::Enter:
            OnSubmit.Invoke(std::string(_text));
            if (IsSelected()) Pointer::Instance().Select(nullptr);
            break;
    }
}

size_t InputField::IndexAt(float x) const {
    const size_t length = DecodeUtf8(_text).size();
    // Counts the characters whose middle lies left of x: with cells 10 wide, 12 gives 1 and 16
    // gives 2.
    size_t index = 0;
    while (index < length && _label->CharacterRect(index).Center().x < x) ++index;
    return index;
}

void InputField::Show() {
    const std::u32string composing = DecodeUtf8(IsSelected() ? Input::Instance().Composition() : "");
    const std::string shown = EncodeUtf8(DecodeUtf8(_text).insert(_caretIndex, composing));
    if (Placeholder()) _placeholder->SetActive(shown.empty());
    if (!_label) return;
    // Has to precede ShowCaret, which looks up the caret's cell in the label's new text.
    _label->Text = shown;

    Node& node = _label->GetNode();
    float scrolled = 0;
    if (IsSelected()) {
        ShowCaret(_caretIndex + composing.size());
        const float caret = _caret->LocalPosition().x - node.LocalRect().Min.x;
        const float excess = _label->PreferredSize(0).x + CaretWidth - node.Size().x;
        // Moves no further than the caret needs and leaves no gap after the text. For left-aligned
        // text 150 wide in a label of 100, the caret at the end has its middle at 152 and the
        // excess is 54, so the wanted 56 is cut to 54.
        if (excess > 0) scrolled = Clamp(Clamp(_scrolled, caret + CaretWidth - node.Size().x, caret), 0.0f, excess);
    }
    // Moves by the difference alone, so that a scroll of 0 brings back the label's own place.
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(_scrolled - scrolled, 0));
    _scrolled = scrolled;
}

void InputField::ShowCaret(size_t index) {
    if (!_caret) _caret = CreateCaret(*_label);
    const Rect cell = _label->CharacterRect(index);
    _caret->SetLocalPosition({cell.Min.x + CaretWidth / 2, _label->GetNode().LocalRect().Center().y});
    // Blinks are counted from the last key step or press, so the caret is visible right after
    // either.
    _caret->SetActive(std::fmod(Clock::UnscaledTime() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2);
}

void InputField::StopEditing() {
    // Comes first, because Show must find the field unselected to leave out the composition and
    // scroll back.
    Selectable::OnDeselect();
    Input::Instance().WantedText.reset();
    Input::Instance().Compose("");
    if (_caret) _caret->Destroy();
    Show();
}
