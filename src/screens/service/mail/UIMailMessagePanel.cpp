/*
 * Shows one mail and claims its attachments. Opening marks the mail read locally and on the
 * server, fills in the texts and rewards, and then announces the reading. The MailData is shared,
 * so a claim recorded here also reaches the list.
 */
#include "screens/service/mail/UIMailMessagePanel.h"

#include "data/player/GameDataManager.h"
#include "net/GameClientManager.h"
#include "ui/UIHandle.h"
#include "ui/items/RewardItem.h"

void UIMailMessagePanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_GetReward", &UIMailMessagePanel::OnClickGet);
}

void UIMailMessagePanel::OnOpen(const Args& args) {
    _curData = args.Require<std::shared_ptr<MailData>>(0);
    GameDataManager::Instance().MarkMailRead(*_curData);
    GameClientManager::Instance().ReadMail(_curData->Id);

    SetText("Text_Title", _curData->Title);
    SetText("Text_Content", _curData->Content);
    UIHandle::RefreshItemList(_curData->RewardItemList, _rewardItemList, GetUI<RewardItem>("RewardItem"));
    Show("Scroll_Reward", !_curData->RewardItemList.empty());
    RefreshGetButton();
    ActionManager::Instance().Invoke(EventKey::ReadMail);
}

// The reply marks the mail that was claimed, while the button follows the one now open: if A is
// claimed and B is opened meanwhile, A gets IsGet and the button still follows B.
void UIMailMessagePanel::OnClickGet() {
    // Another mail may be showing by the time the reply comes.
    GameClientManager::Instance().GetMailReward(_curData->Id, [this, claimed = _curData](auto&) {
        claimed->IsGet = true;
        RefreshGetButton();
    });
}

void UIMailMessagePanel::RefreshGetButton() const { Show("Button_GetReward", !_curData->IsGet); }
