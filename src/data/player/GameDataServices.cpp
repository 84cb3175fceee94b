// The store's operations on the mailbox and the shop.

#include <algorithm>

#include "data/player/GameDataManager.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"

void GameDataManager::SetHasUnReadMail(bool value) {
    // Only a change from false to true announces new mail. Repeating a value does nothing, and
    // clearing the flag is silent.
    if (value == _hasMail) return;
    _hasMail = value;
    if (value) ActionManager::Instance().Invoke(EventKey::GetNewMail);
}

void GameDataManager::RefreshMailList(std::vector<std::shared_ptr<MailData>> mails) {
    MailList = std::move(mails);
    _hasMail = false;  // so that every list with an unread mail announces it
    SetHasUnReadMail(MailListHasUnread());
    ActionManager::Instance().Invoke(EventKey::RefreshMailList);
}

void GameDataManager::MarkMailRead(MailData& mail) {
    mail.IsRead = true;
    // The scan reads MailList, so the change above counts only if the mail passed in is the record
    // held there and not a copy.
    if (!MailListHasUnread()) SetHasUnReadMail(false);
}

bool GameDataManager::MailListHasUnread() const {
    return std::ranges::any_of(MailList, [](const auto& mail) { return !mail->IsRead; });
}

void GameDataManager::RefreshShop(const std::vector<std::shared_ptr<ShopData>>& shops) {
    // The reply is taken as the whole shop: a tab it leaves out is gone afterwards. RefreshShopTab
    // replaces a single tab instead.
    ShopDict.clear();
    for (const auto& shop : shops) ShopDict[shop->Id] = shop;
    ActionManager::Instance().Invoke(EventKey::RefreshShop);
}

void GameDataManager::RefreshShopTab(const std::shared_ptr<ShopData>& shop) {
    ShopDict[shop->Id] = shop;
    // The stock is marked before the event, so a listener that asks IsRead already finds it seen.
    shop->MarkRead();
    ActionManager::Instance().Invoke(EventKey::RefreshShopTab, {shop->Id});
}

std::shared_ptr<ShopData> GameDataManager::GetShopDataById(int id) const { return ShopDict.GetOr(id); }
