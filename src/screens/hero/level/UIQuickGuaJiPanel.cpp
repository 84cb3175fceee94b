/*
 * Offers a batch of idle income at once, for free while free uses last and for diamonds after
 * that. Opening lists the income per minute of the furthest level; refreshing rewrites the
 * question from the uses so far, and confirming checks the diamonds before asking the server.
 */
#include "screens/hero/level/UIQuickGuaJiPanel.h"

#include "data/config/GlobalConst.h"
#include "data/config/StageTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Text.h"
#include "framework/GameManager.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "ui/TipHandle.h"
#include "ui/UIHandle.h"
#include "ui/items/RewardItem.h"

void UIQuickGuaJiPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Cancel"});
    OnClick("Button_Enter", &UIQuickGuaJiPanel::OnClickEnter);
}

void UIQuickGuaJiPanel::OnOpen(const Args&) {
    const GameDataManager& role = GameDataManager::Instance();
    const GameLevelCfg* furthest = CfgHandle::GetLevelCfg(role.MaxChapter, role.MaxLevel);
    const BagItemList income = furthest ? ItemHandle::CreateTmpBagItem(furthest->Efficiency) : BagItemList();
    UIHandle::RefreshItemList(income, _rewardItemList, GetUI<RewardItem>("RewardItem"));
    // Runs after the list is refreshed, since it counts on one row for each item of income.
    for (size_t row = 0; row < income.size(); ++row) _rewardItemList[row]->SetExtendStr("/" + TextHandle::GetText("分钟"));
}

void UIQuickGuaJiPanel::OnRefresh(const Args&) {
    const int used = GameDataManager::Instance().QuickAFKCount;
    // Whole minutes: 7200 gives 120, and a remainder is dropped, so 100 gives 1.
    const int minutes = GlobalConst::Int("PromptAFKTime") / 60;
    if (const auto price = QuickIdleAttempts.NextCost(used)) {
        SetText("Text_Content", Format("是否消耗{0}钻石获得{1}分钟的挂机收益？", price->Count, minutes));
    } else {
        SetText("Text_Content", Format("是否免费获得{0}分钟的挂机收益？\n ({1}/{2})", minutes, used, QuickIdleAttempts.FreeTimes()));
    }
}

void UIQuickGuaJiPanel::OnClickEnter() {
    const auto price = QuickIdleAttempts.NextCost(GameDataManager::Instance().QuickAFKCount);
    // A balance equal to the price is enough: at a price of 50, 50 diamonds pass and 49 do not. A
    // free use has no price and skips the check.
    if (price && GameManager::Instance().Diamond() < price->Count) return TipHandle::ShowSmallTip("钻石不足");
    GameClientManager::Instance().QuickGuaJi();
}
