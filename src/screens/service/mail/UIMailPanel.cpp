/*
 * Fills the mailbox from the mail list in GameDataManager and opens a mail when its row is tapped.
 * Deleting and claiming all go to the server, and the rows change only when RefreshMailList runs:
 * at the opening, on the RefreshMailList event and on regained focus.
 */
#include "screens/service/mail/UIMailPanel.h"

#include "data/player/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "screens/service/mail/UIMailMessagePanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/items/RewardItem.h"
#include "ui/widgets/Availability.h"

namespace {

bool HasUnclaimedItems(const std::shared_ptr<MailData>& mail) { return !mail->IsGet && !mail->RewardItemList.empty(); }

void OnClickDel() { GameClientManager::Instance().DelMail(); }

// The reply's contents are not used: the whole list is requested again, since the claim may touch
// many mails.
void OnClickGetAll() {
    GameClientManager::Instance().GetAllMailReward([](auto&) { GameClientManager::Instance().RequestMailList(); });
}

}  // namespace

void MailItem::Describe(Fields& field) {
    field("titleText", _titleText);
    field("timeText", _timeText);
    field("clickBtn", _clickBtn);
    field("newGo", _newGo);
    field("gettedGo", _gettedGo);
    field("rewardItem", _rewardItem);
}

void MailItem::Awake() { _clickBtn->OnClick.Add(this, &MailItem::OnClick); }

void MailItem::OnInit(const Data& mail) {
    _data = mail;
    _titleText->Text = mail->Title;
    _timeText->Text = Format("{0}{1}", mail->Days, TextHandle::GetText("天后过期"));
    // A claimed mail is not marked new even if it was never opened, as can happen after claiming
    // all.
    _newGo->SetActive(!mail->IsRead && !mail->IsGet);
    _gettedGo->SetActive(mail->IsGet);
    UIHandle::RefreshItemList(mail->RewardItemList, _rewardItemList, _rewardItem);
}

void MailItem::OnClick() const {
    // Passes the shared pointer on, so the opened mail sets its flags on the same object that this
    // row shows.
    UIManager::Instance().OpenPanel<UIMailMessagePanel>(true, E_PanelLayer::Middle, {_data});
}

void UIMailPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Del", OnClickDel);
    OnClick("Button_GetAll", OnClickGetAll);
}

void UIMailPanel::OnOpen(const Args&) {
    Listen(EventKey::RefreshMailList, &UIMailPanel::RefreshMailList);
    RefreshMailList();
}

void UIMailPanel::RefreshMailList() {
    const auto& mails = GameDataManager::Instance().MailList;
    UIHandle::RefreshItemList(mails, _mailItemList, GetUI<MailItem>("MailItem"));
    Show("Go_Empty", mails.empty());
    // Mails without attachments do not count, so a list of plain messages leaves the button
    // unavailable.
    SetAvailable(GetUI<Button>("Button_GetAll"), std::ranges::any_of(mails, HasUnclaimedItems));
}
