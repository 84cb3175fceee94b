#pragma once

#include <vector>

#include "screens/service/quests/UIQuestPanelBase.h"

class Toggle;

/// The quests of a new role's first seven days, one day at a time, and their milestones.
class UI7DayQuestPanel : public UIQuestPanelBase {
private:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnRefresh(const Args& args) override;
    void SelectDay(int day);
    void RefreshQuestList();
    void RefreshHint() const;

    // Each from the first day on.
    std::vector<Handle<Toggle>> _dayToggleList;
    std::vector<Handle<Node>> _redPointList, DayLock;
    int _day = 1;
};
