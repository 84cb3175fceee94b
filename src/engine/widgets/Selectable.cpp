/*
 * Accepts the pointer and selection events that controls share, and drops the pressed and selected
 * state on disabling.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Pointer.h"

Selectable::Selectable() {
    using enum PointerEventType;
    Accept({Enter, Exit, Down, Up, Click, Select, Deselect});
}

void Selectable::Describe(Fields& field) { field("interactable", Interactable); }

void Selectable::OnDisable() {
    _pressed = _selected = false;
    // Otherwise the pointer would keep a disabled control's node selected.
    if (Pointer::Instance().Selected() == &GetNode()) Pointer::Instance().Select(nullptr);
}
