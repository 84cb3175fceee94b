/*
 * Lists, reads, claims and deletes mail, with the token as the first entry of each form. Listing
 * and deleting are both answered with a bare array of letters, which goes to the store. Claiming
 * one letter or all of them is the same request with a different list of ids.
 */
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Console.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"

namespace {

std::shared_ptr<MailData> ReadLetter(const Json& mail) {
    // Only reported; the letter is still built and listed.
    if (!mail.Has("is_get")) Console::Error("后端未添加参数:is_get");
    return std::make_shared<MailData>(
        MailData{.Id = mail["mail_id"].AsInt(),
                 .Title = mail["subject"].AsText(),
                 .Content = mail["content"].AsText(),
                 .IsRead = mail["is_read"].AsInt() == 1,
                 .IsGet = mail["is_get"].AsInt() == 1,
                 .Days = mail["days"].AsInt(),
                 .RewardItemList = ReadItems(mail["item_list"], ItemHandle::ReadBagItem)});
}

void OnRefreshMailList(const Json& reply) { GameDataManager::Instance().RefreshMailList(ReadEach(reply, ReadLetter)); }

void GetMailRewards(const std::vector<int>& mailIds, const ReplyHandler& callback) {
    // As the form already has a token, the transport does not add another at the end.
    Post("/mail/get", {TokenFirst(), {"mail_id", mailIds}}, {callback, Own(OnGetReward)});
}

}  // namespace

void GameClientManager::RequestMailList(ReplyHandler callback) {
    Post("/mail", {TokenFirst()}, {Own(OnRefreshMailList), callback});
}

void GameClientManager::GetMailReward(int mailId, ReplyHandler callback) { GetMailRewards({mailId}, callback); }

void GameClientManager::GetAllMailReward(ReplyHandler callback) {
    // Takes the id of every letter in the store, claimed ones included, and posts even when the
    // list is empty.
    GetMailRewards(Map(GameDataManager::Instance().MailList, &MailData::Id), callback);
}

void GameClientManager::ReadMail(int id, ReplyHandler callback) {
    Post("/mail/read", {TokenFirst(), {"mail_id", id}}, {callback});
}

void GameClientManager::DelMail() { Post("/mail/delete", {TokenFirst()}, {Own(OnRefreshMailList)}); }
