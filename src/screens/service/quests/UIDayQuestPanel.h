/*
 * Supplies the daily tables and claim requests to the shared quest screen.
 */
#pragma once

#include "screens/service/quests/UIQuestPanelBase.h"

/// Today's quests and their milestones.
class UIDayQuestPanel : public UIQuestPanelBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnRefresh(const Args& args) override;
};
