/*
 * Turns rows of either screen's tables into plain row data, so that the binders need to know no
 * table type. ShowMilestones walks its whole table, while ShowQuests starts from the player's
 * quests and looks each one up. Both then pass their rows and the claim action to a private
 * binder.
 */
#pragma once

#include <vector>

#include "screens/service/quests/QuestRows.h"
#include "ui/base/UIPopupBase.h"

/// What the two quest screens share: a milestone bar over a list of quests. Each has its own pair of tables.
class UIQuestPanelBase : public UIPopupBase {
protected:
    template <class MilestoneCfg>
    void ShowMilestones(const std::function<bool(int id)>& isClaimed, const ClaimAction& claim) {
        std::vector<MilestoneData> milestones;
        for (const MilestoneCfg* row : MilestoneCfg::AllData()) {
            milestones.push_back({row->Id, isClaimed(row->Id), row->Item, row->Num, row->Reward});
        }
        BindMilestones(milestones, claim);
    }

    template <class TaskTable>
    void ShowQuests(const QuestList& quests, const ClaimAction& claim) {
        std::vector<DayQuestData> rows;
        for (const QuestPtr& quest : quests) {
            const TaskTable* row = TaskTable::GetDataById(quest->Id);
            // A quest whose id has no table row is left out, since its reward and texts would have
            // no source.
            if (row) rows.push_back({row->Res, quest, row->Reward, row->Skip});
        }
        BindQuests(std::move(rows), claim);
    }

    void SetCanGetAll(bool canGet) const;
    void ScrollToFirstQuest() const;

private:
    void BindMilestones(const std::vector<MilestoneData>& milestones, const ClaimAction& claim);
    void BindQuests(std::vector<DayQuestData> quests, const ClaimAction& claim);

    Rows<RewardProgressItem> _progressItemList;
    Rows<DayQuestItem> _questItemList;
};
