#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/base/UIPanelBase.h"

class Button;
class Label;

/// The door of one tower, which is locked except on the tower's weekdays.
class UITowerItem : public Component {
public:
    /// 0 is Sunday.
    static std::string GetDayOfWeekString(int day);

    void Describe(Fields& field) override;

private:
    void Awake() override;
    void OnEnable() override;

    int _towerId = 0;
    Handle<Node> _lockGo;
    Handle<Label> _layerText, _openTimeText;
    Handle<Button> _clickBtn;
};

/// The list of towers.
class UITowerPanel : public UIPanelBase {
public:
    /// Takes the player back to a floor's team editor after a fight, or above the top floor to the list of floors.
    static void ReturnToFloor(int towerId, int layer);

private:
    void AddUIListeners() override { CloseOn({"Button_BackToBattle"}, false); }
};
