#include "screens/hero/arena/UIDanRewardPanel.h"

#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/SizeToContent.h"
#include "screens/hero/arena/Division.h"
#include "ui/items/RewardItem.h"

void DanRewardItem::Describe(Fields& field) {
    field("danText", _danText);
    field("danImage", _danImage);
    field("lineGo", _lineGo);
    field("lineEnableGo", _lineEnableGo);
    field("getGo", _getGo);
    field("rewardItem", _rewardItem);
    field("dayRewardRoot", _dayRewardRoot);
    field("weekRewardRoot", _weekRewardRoot);
    field("danRewardRoot", _danRewardRoot);
}

void DanRewardItem::OnInit(const Data& cfg) {
    const GameDataManager& role = GameDataManager::Instance();
    _cfg = cfg;
    ShowDivision(cfg->Id, _danImage, _danText);
    _lineGo->SetActive(true);
    _lineEnableGo->SetActive(cfg->Id >= role.PlayerDanLv);
    _getGo->SetActive(role.PlayerMaxDanLv >= cfg->Id);
    ShowRewards(cfg->DailyReward, _dayRewardItemList, _dayRewardRoot);
    ShowRewards(cfg->WeekReward, _weekRewardItemList, _weekRewardRoot);
    ShowRewards(cfg->Reward, _danRewardItemList, _danRewardRoot);
}

void DanRewardItem::ShowRewards(const std::vector<std::string>& rewards, Rows<RewardItem>& rows, Node* root) const {
    const BagItemList items = ItemHandle::CreateTmpBagItem(rewards);
    // The three lists share one template row, so each makes its own cells under its own root.
    while (rows.size() < items.size()) rows.push_back(_rewardItem->GetNode().Clone(root)->GetComponent<RewardItem>());
    UIHandle::RefreshItemList(items, rows, _rewardItem);
}

void UIDanRewardPanel::OnOpen(const Args&) {
    // The table's first row stands for having no division yet.
    const auto& table = MonsterGirlDivisionCfg::AllData();
    if (table.size() < 2) return;
    const std::vector divisions(table.rbegin(), table.rend() - 1);
    UIHandle::RefreshItemList(divisions, _rewardItemList, GetUI<DanRewardItem>("DanRewardItem"));
    StackRows();
    _rewardItemList.front()->HideLine();

    const int next = static_cast<int>(divisions.size()) - 1 - GameDataManager::Instance().PlayerDanLv;
    UIHandle::FocusOnVisibleItem(GetUI<ScrollView>("Scroll_Item"), _rewardItemList, next);
}

/// A row's line ends behind the badge of the row above, so rows are drawn from the bottom up. They must keep their
/// places meanwhile, which is why the layout is switched off for good.
void UIDanRewardPanel::StackRows() {
    const Handle<Node> root = GetUIObject("Root_Equipment");
    Layout::Rebuild(*root);
    root->GetComponent<LayoutGroup>()->SetEnabled(false);
    root->GetComponent<SizeToContent>()->SetEnabled(false);
    int position = static_cast<int>(_rewardItemList.size());
    for (const auto& row : _rewardItemList) row->GetNode().SetSiblingIndex(position--);
}
