#pragma once

#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class RewardItem;
class Tween;

/// The outcome of an arena fight. Arguments: whether it was won, the rewards, the new division and the new points.
/// Open it while the store still holds the old division and points.
class UIChallengeEndPanel : public UIPanelBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void ShowProgress(int newDanLv, int newPoints);
    /// Runs the number and the bar to their new values.
    Tween& CountPoints(int from, int to, int score, float fill);

    Rows<RewardItem> _rewardItemList;
};
