/*
 * Drives a game server inside the test process and rebuilds the player's bag from the item lists
 * in its replies. A request goes from Ask or Refused through Envelope, which adds the token, and
 * Signed, which hashes body, time and key together. Ask then hands the reply's lists to Merge,
 * which changes Bag, while Refused leaves Bag alone. Begin has to come before requests that need a
 * role.
 */
#include "standin/Player.h"

#include <cstdlib>

#include "data/config/CfgManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Md5.h"
#include "standin/rules/Bag.h"

namespace standin {

Player::Player() {
    std::string pattern = std::filesystem::temp_directory_path() / "standin-XXXXXX";
    Folder = mkdtemp(pattern.data());
    CfgManager::Instance().Init();
    Restart();
}

Player::~Player() {
    // The server goes first because its database lies in the folder that is removed next.
    Server.reset();
    std::filesystem::remove_all(Folder);
}

void Player::Begin(bool veteran) {
    MakeRole(veteran);
    Enter();
}

void Player::MakeRole(bool veteran) {
    Options.Veteran = veteran;
    // The server receives Options when it is built, so a change to them needs a new one.
    Restart();
    Token = Ask("/user/login-qv",
                {{"qv_user_id", "ann"}, {"qv_timestamp", std::to_string(Now)}, {"qv_sign", "ann's sign"}})["token"]
                .AsText();
    Ask("/role/enter-game", {{"server_id", "1"}});
    RoleId = Ask("/role/create", {{"role_name", "小安"}, {"avatar_id", "1"}})["role_id"].AsText();
}

void Player::Restart() {
    // Without this the new server would be built while the old one still had the same database
    // file.
    Server.reset();
    Server = std::make_unique<GameServer>(Options, Folder / "standin.db");
}

Json Player::Enter() {
    // The reply's items are added to Bag, so counts left from before would be doubled.
    Bag.clear();
    return Ask("/role/info", {{"role_id", RoleId}});
}

Request Player::Signed(const std::string& path, const std::string& body) const {
    const std::string time = std::to_string(Now);
    return {path, body, time, Md5(body + time + Options.Key)};
}

Json Player::Envelope(const std::string& path, Fields fields) {
    return Server->Answer(Signed(path, Json::Object(fields).Set("token", Token).Dump()));
}

Json Player::Ask(const std::string& path, Fields fields) {
    const Json envelope = Envelope(path, fields);
    EXPECT_EQ(envelope["code"].AsInt(), 1) << path << ": " << envelope["msg"].AsText();
    for (const char* key : {"item_list", "hangup_item_list", "consume_list", "consume_item_list", "product_list"}) {
        Merge(envelope["data"][key]);
    }
    return envelope["data"];
}

std::string Player::Refused(const std::string& path, Fields fields) {
    const Json envelope = Envelope(path, fields);
    EXPECT_EQ(envelope["code"].AsInt(), 0) << path;
    return envelope["msg"].AsText();
}

// Counts the one stack that UidOf finds, not the sum over several uids of the same item.
int64_t Player::Held(int itemId) const { return Bag.contains(UidOf(itemId)) ? Bag.at(UidOf(itemId)).Count : 0; }

std::string Player::UidOf(int itemId) const {
    return FirstWhere(Bag, [&](auto& entry) { return entry.second.Id == itemId; }).first;
}

std::string Player::Spare(ItemType kind) const {
    return FirstWhere(Bag, [&](auto& entry) { return KindOf(entry.second.Id) == kind && !entry.second.Worn; }).first;
}

void Player::Deduct(const std::string& uid, int64_t count) {
    // Merge passes negated changes: with 5 held, an item_count of -2 leaves 3, and -5 removes the
    // entry. A uid that is not in the bag throws.
    if ((Bag.at(uid).Count -= count) <= 0) Bag.erase(uid);
}

void Player::Merge(const Json& items) {
    for (const Json& item : items.Elements()) {
        const std::string uid = item["uid"].AsText();
        const auto [entry, isNew] = Bag.try_emplace(uid, Stack{item["item_id"].AsInt(), 0, item["equip"].AsBool()});
        // A uid seen for the first time has to arrive with a positive count, as there is nothing
        // to take from.
        EXPECT_TRUE(!uid.empty() && (!isNew || item["item_count"].AsInt() > 0)) << item.Dump();
        Deduct(uid, -item["item_count"].AsInt());
    }
}

void Player::TearDown() {
    if (RoleId.empty()) return;
    // Compares uids and counts only; Id and Worn are left out.
    const auto counts = [&] { return Map(Bag, [](auto& entry) { return std::pair(entry.first, entry.second.Count); }); };
    // This reply may change the bag too, so it is merged before the snapshot is taken.
    Ask("/role/heartbeat");
    const auto believed = counts();
    Restart();
    Enter();
    EXPECT_EQ(believed, counts()) << "the bag that the replies built is not the one on the server";
}

Json Find(const Json& list, std::string_view key, const Json& value) {
    return FirstWhere(list.Elements(), [&](const Json& element) { return element[key] == value; });
}

}  // namespace standin
