/*
 * Fills the rows of the quest panels: quests with their progress and rewards, and milestone
 * markers along a slider. Each row keeps a copy of its data for later taps and reports a claim
 * through the callback registered on it, so the owner decides which request to send. That callback
 * has to be set before a claim can be tapped, since an empty std::function throws when called.
 */
#include "screens/service/quests/QuestRows.h"

#include "data/items/ItemHandle.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/TextHandle.h"
#include "screens/service/quests/UI7DayQuestPanel.h"
#include "screens/service/quests/UIDayQuestPanel.h"
#include "screens/service/quests/UIProgressRewardPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/items/RewardItem.h"
#include "ui/widgets/UIAction.h"

void DayQuestItem::Describe(Fields& field) {
    field("desText", _desText);
    field("progressText", _progressText);
    field("jumpBtn", _jumpBtn);
    field("getBtn", _getBtn);
    field("rewardItem", _rewardItem);
    field("successText", _successText);
    field("successMask", _successMask);
}

void DayQuestItem::Awake() {
    _jumpBtn->OnClick.Add(this, &DayQuestItem::OnClickJump);
    _getBtn->OnClick.Add(this, &DayQuestItem::OnClickGetReward);
}

void DayQuestItem::OnInit(const Data& data) {
    _data = data;
    Quest& quest = *data.Quest;
    const auto [current, target] = quest.GetProgress();
    _desText->Text = TextHandle::GetText(data.Res);
    _progressText->Text = Format("{0}/{1}", current, target);

    // An unfinished quest offers the jump, and a finished and claimed one shows the text and mask.
    // The claim button follows CanClaim alone.
    const bool isClaimed = quest.IsSuccess() && quest.IsGetedReward;
    _jumpBtn->SetActive(!quest.IsSuccess());
    _getBtn->SetActive(quest.CanClaim());
    _successText->SetActive(isClaimed);
    _successMask->SetActive(isClaimed);
    UIHandle::RefreshItemList(ItemHandle::CreateTmpBagItem(data.Reward), _rewardItemList, _rewardItem);
}

void DayQuestItem::OnClickJump() const {
    UIHandle::Jump(_data.Skip);
    // The row serves both panels and does not know which one holds it, so it closes both.
    UIManager::Instance().ClosePanel<UIDayQuestPanel>(false);
    UIManager::Instance().ClosePanel<UI7DayQuestPanel>(false);
}

// The points are looked up in the bag at each call. With Num 50, a count of 50 is enough and 49 is
// not; having no such item at all counts as too few.
bool MilestoneData::CanClaim() const {
    const BagItemPtr points = ItemHandle::GetItemByItemId(Item);
    return !IsGetted && points && points->Count >= Num;
}

void RewardProgressItem::Describe(Fields& field) {
    field("action", _action);
    field("text", _text);
    field("getGo", _getGo);
    field("canGetGo", _canGetGo);
    field("tipRoot", _tipRoot);
}

void RewardProgressItem::Awake() { _action->AddPointClick(this, &RewardProgressItem::OnClickAction); }

void RewardProgressItem::OnInit(const Data& data) {
    _data = data;
    _text->Text = std::to_string(data.Num);
    _getGo->SetActive(data.IsGetted);
    _canGetGo->SetActive(data.CanClaim());
    const Slider& bar = *GetNode().GetComponentInParent<Slider>();
    // Places the marker at its share of the bar's width: Num 30 on a bar that ends at 100 and is
    // 500 wide gives x 150. The slider's maximum must be set before the rows are filled, or the
    // markers land in the wrong place.
    GetNode().SetAnchoredPosition({Fraction(data.Num, bar.MaxValue()) * bar.GetNode().Size().x, 0});
}

void RewardProgressItem::OnClickAction() const {
    // Asked again at the tap, so points gained since the row was filled count even if the marker
    // does not show it yet.
    if (_data.CanClaim()) return _callback(_data.Id);
    UIManager::Instance().OpenPanel<UIProgressRewardPanel>(false, E_PanelLayer::Middle,
                                                           {_data.Reward, _tipRoot->WorldPosition()});
}
