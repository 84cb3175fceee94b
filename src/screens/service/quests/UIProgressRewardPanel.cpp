/*
 * Fills a reward bubble and places it at a world point.
 */
#include "screens/service/quests/UIProgressRewardPanel.h"

#include "data/items/ItemHandle.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/CameraHandle.h"
#include "ui/UIHandle.h"
#include "ui/items/RewardItem.h"

void UIProgressRewardPanel::OnOpen(const Args& args) {
    const BagItemList rewards = ItemHandle::CreateTmpBagItem(args.Require<std::vector<std::string>>(0));
    Node& bubble = *GetUIObject("Root_Reward");
    bubble.SetWorldPosition(args.Require<Vec2>(1));
    UIHandle::RefreshItemList(rewards, _itemList, GetUI<RewardItem>("RewardItem"));
    // The rebuild must come before the clamp, which needs the bubble's size with its new rows; an
    // old size could leave part of it outside the screen.
    Layout::Rebuild(bubble);
    CameraHandle::ClampRectAcrossScreen(bubble);
}
