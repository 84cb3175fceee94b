#pragma once

#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class RewardItem;

/// A bubble with a milestone's rewards. Arguments: their "id:count" texts, and the world point that it stands on.
class UIProgressRewardPanel : public UIPanelBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG"}, false); }
    void OnOpen(const Args& args) override;

    Rows<RewardItem> _itemList;
};
