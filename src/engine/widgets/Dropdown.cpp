/*
 * Opens a list of rows over the screen and turns a click on one into the new value. Open creates a
 * blocker, moves a copy of the list into it and adds a row per option. A click on the blocker or
 * on a row leads to Close, which destroys the blocker; while that handle is live, the list counts
 * as open.
 */
#include "engine/widgets/Dropdown.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NamedChild.h"
#include "engine/widgets/layout/Layout.h"

namespace {

/// The root of the screen that holds the node, known by being the outermost canvas group; else the canvas.
Node& ScreenOf(Node& node) {
    Node* screen = nullptr;
    Node* top = &node;
    for (; top->Parent() && !top->FindComponent<Canvas>(); top = top->Parent()) {
        // Overwritten on the way up, so that the last group found, the outermost, wins.
        if (top->FindComponent<CanvasGroup>()) screen = top;
    }
    return screen ? *screen : *top;
}

/// A list that would leave the screen at the bottom opens upward.
void KeepOnScreen(Node& list, const Node& dropdown) {
    const Rect bounds = list.WorldRect();
    if (bounds.Min.y >= list.Parent()->WorldRect().Min.y) return;
    // Mirrors the list about the dropdown's middle: with the dropdown at 100 and the list at 20,
    // it moves up by 160 to 180.
    list.SetWorldPosition(list.WorldPosition() + Vec2(0, 2 * (dropdown.WorldRect().Center().y - bounds.Center().y)));
}

}  // namespace

void Dropdown::Describe(Fields& field) {
    Selectable::Describe(field);
    field("options", _options);
    field("value", _value);
    field("caption", _caption);
    field("list", _list);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (Interactable && !_blocker) Open();
}

void Dropdown::SetValue(int value) {
    value = Clamp(value, 0, static_cast<int>(_options.size()) - 1);
    // _value is already the new one when the old is compared, and the caption follows before any
    // listener runs.
    if (std::exchange(_value, value) == value) return;
    ShowCaption();
    OnValueChanged.Invoke(value);
}

void Dropdown::OnEnable() {
    if (OrNamedChild(_list, *this, "List")) _list->SetActive(false);
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Open() {
    if (!_list || !_list->FindDeep("Option")) throw std::runtime_error(GetNode().Path() + " has no List/Option");
    _blocker = Node::Create("Blocker", &ScreenOf(GetNode()));
    _blocker->Stretch();
    _blocker->AddComponent<Button>()->OnClick.Add(this, &Dropdown::Close);

    const Handle<Node> list = _list->Clone(_list->Parent());
    // Keeping the world position leaves the copy where the hidden list lies, although its parent
    // now covers the screen.
    list->SetParent(_blocker, Keep::World);
    const Handle<Node> pattern = list->FindDeep("Option");
    for (int index = 0; index < std::ssize(_options); ++index) AddRow(*pattern, index);
    pattern->Destroy();
    list->SetActive(true);
    // The rows must be laid out first, since KeepOnScreen judges the list by its bounds.
    Layout::Rebuild(*list);
    KeepOnScreen(*list, GetNode());
}

void Dropdown::AddRow(const Node& pattern, int index) {
    const Handle<Node> row = pattern.Clone(pattern.Parent());
    row->Name += std::to_string(index);
    if (const auto label = row->GetComponentInChildren<Label>()) label->Text = _options[index];
    if (const auto mark = row->FindDeep("On")) mark->SetActive(index == _value);
    row->GetOrAddComponent<Button>()->OnClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (_blocker) _blocker->Destroy();
}

void Dropdown::ShowCaption() {
    if (OrNamedChild(_caption, *this, "Text")) _caption->Text = ElementOr(_options, _value);
}
