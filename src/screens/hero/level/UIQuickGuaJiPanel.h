#pragma once

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class RewardItem;

/// Offers a stretch of idle income at once: free at first each day, then for diamonds.
class UIQuickGuaJiPanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args&) override;
    void OnRefresh(const Args&) override;
    void OnPressExit() override { CloseSelf(); }
    void OnClickEnter();

    Rows<RewardItem> _rewardItemList;
};
