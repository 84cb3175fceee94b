/*
 * Draws the milestone bar and the sorted quest list from rows that the header's templates have
 * already read from the tables. Both binders refill their row list first and then hand the claim
 * action to each row in it, so rows added by a refresh can be claimed too.
 */
#include "screens/service/quests/UIQuestPanelBase.h"

#include <algorithm>
#include <tuple>

#include "data/config/ItemTables.h"
#include "data/items/ItemHandle.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "ui/UIHandle.h"
#include "ui/items/ItemPicture.h"
#include "ui/widgets/Availability.h"

void UIQuestPanelBase::SetCanGetAll(bool canGet) const { SetAvailable(GetUI<Button>("Button_GetAll"), canGet); }

void UIQuestPanelBase::ScrollToFirstQuest() const { GetUI<ScrollView>("Scroll_Quest")->ScrollToStart(); }

void UIQuestPanelBase::BindMilestones(const std::vector<MilestoneData>& milestones, const ClaimAction& claim) {
    // The last milestone names the points item for the whole bar. With no milestones, or no such
    // item row, progress reads 0.
    const ItemCfg* points = milestones.empty() ? nullptr : ItemCfg::GetDataById(milestones.back().Item);
    const int64_t progress = points ? ItemHandle::GetItemCount(points->Id) : 0;
    // The largest Num ends the bar, whatever the order of the rows: 20, 100, 60 gives 100.
    int goal = 0;
    for (const MilestoneData& milestone : milestones) goal = std::max(goal, milestone.Num);

    Slider& bar = *GetUI<Slider>("Slider_Progress");
    bar.SetMaxValue(static_cast<float>(goal));
    bar.SetValue(static_cast<float>(progress));
    ShowItemPicture(points, GetUI<Image>("Image_Icon"));
    SetText("Text_Progress", std::to_string(progress));
    UIHandle::RefreshItemList(milestones, _progressItemList, GetUI<RewardProgressItem>("RewardProgressItem"));
    for (const auto& marker : _progressItemList) marker->RegistGetRewardAction(claim);
}

void UIQuestPanelBase::BindQuests(std::vector<DayQuestData> quests, const ClaimAction& claim) {
    // What can be claimed comes first, and what has been claimed last.
    std::ranges::sort(quests, {}, [](const DayQuestData& row) {
        // False sorts before true, so a claimable quest gives (false, false, id), an unfinished
        // one (false, true, id), and a claimed one starts with true. The id settles ties.
        return std::tuple(row.Quest->IsGetedReward, !row.Quest->IsSuccess(), row.Quest->Id);
    });
    UIHandle::RefreshItemList(quests, _questItemList, GetUI<DayQuestItem>("DayQuestItem"));
    for (const auto& row : _questItemList) row->RegistClickAction(claim);
    Show("Go_Empty", quests.empty());
}
