#pragma once

#include "engine/scene/Component.h"
#include "ui/base/UIPopupBase.h"

class Button;
class Image;
class Label;
class Toggle;

/// One race's row: how many girls to capture, or all of them. The row does not tie its toggle to its lock: whoever
/// wants the lock to follow the toggle connects OnToggleValueChanged.
class SeizeItem : public Component {
public:
    void Describe(Fields& field) override;

    int Count() const { return _count; }
    int RaceId() const { return _raceId; }
    bool IsSeizeAll() const;
    void ChangeToggle(bool value);
    /// Locks the count while the toggle is on.
    void OnToggleValueChanged(bool value);

private:
    void Start() override;
    /// A hidden row lets go of its toggle.
    void OnDisable() override;
    void ChangeCount(int step);

    int _raceId = 0;
    Handle<Label> _raceText, _countText;
    Handle<Toggle> _seizeAllToggle;
    Handle<Button> _reduceBtn, _addBtn;
    Handle<Node> _lockGo;
    int _count = 0;
};

/// A girl's icon that destroys itself a moment after it appears.
class SeizeHintItem : public Component {
public:
    void Describe(Fields& field) override;
    void Init(int id);

private:
    void OnEnable() override;

    Handle<Image> _iconImage;
    float _timeLong = 2;
};

/// The capture settings. The choices stay on this screen: capturing does not read them.
class UISeizeSettingPanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args&) override;
    void OnToggleChange(bool value);
};
