/*
 * Fills the cells of a seven-day sign-in event and handles taps on them, and shows the whole days
 * left on the panel. A cell finds its configuration row by event and day when it starts, then
 * keeps its marks in step with QuestManager through the RefreshSignInData event while it is
 * enabled. Refresh decides whether the day can be claimed, and the tap handler relies on that
 * stored answer.
 */
#include "screens/service/signin/UISignInPanel.h"

#include <algorithm>

#include "data/config/ItemTables.h"
#include "data/config/QuestTables.h"
#include "data/items/ItemHandle.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "ui/UIHandle.h"
#include "ui/items/ItemPicture.h"
#include "ui/popups/UIItemPanel.h"

void SignInItem::Describe(Fields& field) {
    field("id", _id);
    field("day", _day);
    field("dayText", _dayText);
    field("frameImage", _frameImage);
    field("itemIconImage", _itemIconImage);
    field("itemFrameImage", _itemFrameImage);
    field("itemCountText", _itemCountText);
    field("canGetGoList", _canGetGoList);
    field("getGo", _getGo);
    field("gettedFrame", _gettedFrame);
    field("getBtn", _getBtn);
}

void SignInItem::Start() {
    _dayText->Text = Format("第{0}天", _day);
    const SevenDaySignCfg* cfg = FirstWhere(SevenDaySignCfg::GetGroupDataListByGroupId(_id),
                                            [this](const SevenDaySignCfg* row) { return row->Day == _day; });
    // Without a row for this day the cell keeps just its day text, and its button gets no handler.
    if (!cfg) return;

    UIHandle::LoadSprite(_frameImage, cfg->RewardBg);
    UIHandle::LoadSprite(_gettedFrame, cfg->RewardBg);
    ShowItemPicture(ItemCfg::GetDataById(cfg->Item), _itemIconImage, _itemFrameImage);
    _itemCountText->Text = std::to_string(cfg->Num);
    _item = ItemHandle::CreateTmpBagItem(cfg->Item, cfg->Num);
    _getBtn->OnClick.Add(this, &SignInItem::OnClickGetReward);
}

// Events sent while the cell was disabled did not reach it, so it reads the current state at once
// after subscribing.
void SignInItem::OnEnable() {
    ActionManager::Instance().AddListener(EventKey::RefreshSignInData, this, &SignInItem::Refresh);
    Refresh();
}

void SignInItem::OnDisable() { ActionManager::Instance().RemoveListeners(this); }

void SignInItem::Refresh() {
    const QuestManager& quests = QuestManager::Instance();
    const bool isClaimed = quests.IsSignInRewardGetted(_day);
    // With CurDay at 3, days 1 to 3 can be claimed unless they already were, while day 4 has to
    // wait.
    _canGet = !isClaimed && quests.CurDay >= _day;
    _getGo->SetActive(isClaimed);
    for (const Handle<Node>& mark : _canGetGoList) mark->SetActive(_canGet);
}

// A claim changes nothing in the cell itself; the marks follow at the next Refresh.
void SignInItem::OnClickGetReward() const {
    if (_canGet) {
        GameClientManager::Instance().GetSignInReward(_id, _day);
    } else if (_item) {
        UIItemPanel::ShowItem(_item);
    }
}

void UISignInPanel::OnOpen(const Args&) {
    constexpr int64_t SecondsPerDay = 24 * 60 * 60;
    const int64_t now = Util::GetTimestamp();
    // Taking the later of end and now keeps the difference from going below zero once the event is
    // over. The division drops part days: 200000 seconds left show as 2, and anything under 86400
    // as 0.
    const int64_t secondsLeft = std::max(QuestManager::Instance().SignInEndTime, now) - now;
    SetText("Text_ResideTime", std::to_string(secondsLeft / SecondsPerDay));
}

void UISignInPanel::OnClose() { UIHandle::ShowItemList(); }
