/*
 * Fills a list of tabs and reports the selected one's id through a shared callback. ShowTabs must
 * select last, because the selection runs the callback at once and needs it set.
 */
#include "screens/service/shop/TabItem.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/SaveData.h"
#include "ui/UIHandle.h"

void TabItem::ShowTabs(const std::vector<Data>& tabs, Rows<TabItem>& rows, const Handle<TabItem>& templateRow,
                       const Callback& select) {
    UIHandle::RefreshItemList(tabs, rows, templateRow);
    for (const Handle<TabItem>& row : rows) row->SetToggleCallback(select);
    if (!tabs.empty()) rows.front()->SelectToggle();
}

void TabItem::Describe(Fields& field) {
    field("toggle", _toggle);
    field("labels", _label);
    field("newGo", _newGo);
}

void TabItem::SelectToggle() {
    // Set silently and then handled by hand, so the callback runs exactly once, whether the toggle
    // was on or off before.
    _toggle->SetIsOnWithoutNotify(true);
    OnValueChanged(true);
}

void TabItem::Awake() { _toggle->OnValueChanged.Add(this, &TabItem::OnValueChanged); }

void TabItem::OnInit(const Data& data) {
    _data = data;
    for (const Handle<Label>& label : _label) label->Text = data.Label;
    if (_newGo) _newGo->SetActive(!SaveData::Instance().IsReaded(data.Time, data.Label));
}

void TabItem::OnValueChanged(bool isOn) const {
    // A toggle also reports being switched off; ignoring that keeps the tab being left from
    // loading its content.
    if (isOn && _callback) _callback(_data.Id);
}
