/*
 * Adds a price, step buttons and a typed count to the item cell. Steps and typed numbers are
 * passed to the owner's callbacks with the cell's id, and the owner answers through
 * SetOperateCount, which updates both the stored count and the field.
 */
#include "screens/service/tips/UIItemInfoWithCountOperate.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

void UIItemInfoWithCountOperate::Describe(Fields& field) {
    UIItemInfo::Describe(field);
    field("lockHideObjects", _lockHideObjects);
    field("decBtn", _decBtn);
    field("incBtn", _incBtn);
    field("priceText", _priceText);
    field("countInputField", _countInputField);
}

void UIItemInfoWithCountOperate::SetCountOperateCallback(IdCallback decCallback, IdCallback incCallback,
                                                         CountCallback operateCountChangeCallback) {
    // Earlier handlers of this cell are removed first, so a new callback replaces the old one, and
    // an empty callback leaves the button without one. The id is read at the click, so a later
    // Init is respected.
    const auto bind = [this](Button* button, const IdCallback& callback) {
        if (!button) return;
        button->OnClick.RemoveAll(this);
        if (callback) button->OnClick.Add(this, [this, callback] { callback(ID()); });
    };
    bind(_decBtn, decCallback);
    bind(_incBtn, incCallback);

    _operateCountChangeCallback = std::move(operateCountChangeCallback);
    if (!_countInputField) return;
    _countInputField->OnEndEdit.Add(this, &UIItemInfoWithCountOperate::ParseCount);
    if (const Handle<Label> placeholder = _countInputField->Placeholder()) placeholder->Text.clear();
}

void UIItemInfoWithCountOperate::SetPrice(int price) const {
    if (_priceText) _priceText->Text = std::to_string(price);
}

void UIItemInfoWithCountOperate::SetOperateCount(int count) {
    _curOperateCount = count;
    // Written without notifying, so that setting the count from code is not taken for the player's
    // input.
    if (_countInputField) _countInputField->SetTextWithoutNotify(std::to_string(count));
}

void UIItemInfoWithCountOperate::SetLockState(bool isLocked) const {
    UIItemInfo::SetLockState(isLocked);
    for (const Handle<Node>& node : _lockHideObjects) node->SetActive(!isLocked);
}

// Text that is no number counts as 0, and negatives are raised to 0. With a stored count of 5,
// typing "12" reports 12, but the stored count stays 5 until the owner sets it; typing "5" reports
// nothing.
void UIItemInfoWithCountOperate::ParseCount(const std::string& text) {
    const int count = std::max(ParseNumber<int>(text).value_or(0), 0);
    // Compared first, so that the owner also hears of a field that was emptied.
    const bool isChanged = count != _curOperateCount;
    if (text.empty()) SetOperateCount(0);
    if (isChanged && _operateCountChangeCallback) _operateCountChangeCallback(ID(), count);
}
