#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/base/UISimpleItem.h"

class Label;
class Toggle;

/// The save record knows a tab as seen by its time and its label.
struct TabData {
    std::string Time;
    int Id = 0;
    std::string Label;
};

/// One tab of a list of shops or notices.
class TabItem : public UISimpleItem<TabData> {
public:
    using Callback = std::function<void(int id)>;

    /// Shows one tab for each entry and selects the first.
    static void ShowTabs(const std::vector<Data>& tabs, Rows<TabItem>& rows, const Handle<TabItem>& templateRow,
                         const Callback& select);

    void Describe(Fields& field) override;

    const Data& CurData() const { return _data; }
    void SetToggleCallback(Callback callback) { _callback = std::move(callback); }
    /// Runs the callback even when the toggle is on already.
    void SelectToggle();

private:
    void Awake() override;
    void OnInit(const Data& data) override;
    void OnValueChanged(bool isOn) const;

    Handle<Toggle> _toggle;
    /// The caption, once for each state of the toggle.
    std::vector<Handle<Label>> _label;
    Handle<Node> _newGo;
    Data _data;
    Callback _callback;
};
