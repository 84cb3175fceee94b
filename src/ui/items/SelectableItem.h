#pragma once

#include <functional>

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "ui/base/UISimpleItem.h"

/// A row that reports the taps on its own node's button, and may have a selection mark.
template <class Self, class TData>
class SelectableItem : public UISimpleItem<TData> {
public:
    void Describe(Fields& field) override { field("selectGo", _selectGo); }

    void Select() { ShowMark(true); }
    void UnSelect() { ShowMark(false); }
    void RegistClickEvent(std::function<void(Self&)> callback) { _callback = std::move(callback); }

protected:
    void Awake() override {
        const Handle<Button> button = this->template GetComponent<Button>();
        if (!button) return;
        button->OnClick.Add(this, [this] {
            // A copy, because the callback may rebind this row.
            if (const auto callback = _callback) callback(static_cast<Self&>(*this));
        });
    }

private:
    void ShowMark(bool shown) {
        if (_selectGo) _selectGo->SetActive(shown);
    }

    Handle<Node> _selectGo;
    std::function<void(Self&)> _callback;
};

/// Moves a list's one selection mark to the row, or with null takes it away.
template <class Row>
void MoveSelection(Handle<Row>& selected, std::type_identity_t<Row>* row) {
    if (selected) selected->UnSelect();
    selected = row;
    if (row) row->Select();
}
