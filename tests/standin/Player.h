#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/config/Enums.h"
#include "standin/GameServer.h"

namespace standin {

using Fields = std::initializer_list<Json::Member>;

/// A player with a server of their own, on the game's real tables. Like the client, it knows its bag only from the
/// changes in the replies; every test ends by checking that the server's bag is the same.
class Player : public testing::Test {
protected:
    Player();
    ~Player() override;

    /// Logs in, makes a role and enters the game.
    void Begin(bool veteran = false);
    /// Logs in and makes a role, which has not entered the game yet.
    void MakeRole(bool veteran = false);
    void Restart();
    Json Enter();

    Request Signed(const std::string& path, const std::string& body) const;
    Json Envelope(const std::string& path, Fields fields = {});
    /// The data of a reply that must be a success.
    Json Ask(const std::string& path, Fields fields = {});
    /// The message of a reply that must be a refusal.
    std::string Refused(const std::string& path, Fields fields = {});

    int64_t Held(int itemId) const;
    /// The uid of something of that kind in the bag, not worn.
    std::string Spare(ItemType kind) const;
    /// What the client takes off by itself, because the reply does not.
    void Deduct(const std::string& uid, int64_t count);
    std::string UidOf(int itemId) const;

    struct Stack {
        int Id = 0;
        int64_t Count = 0;
        bool Worn = false;
    };

    ServerOptions Options{.Key = "417", .InitMd5 = "204816", .ClientClock = true};
    std::filesystem::path Folder;
    std::unique_ptr<GameServer> Server;
    Time Now = Midnight(1'800'000'000) + 9 * Hour;
    std::string Token;
    std::string RoleId;
    std::map<std::string, Stack> Bag;

private:
    void TearDown() override;
    void Merge(const Json& items);
};

/// The element of a list whose member has that value.
Json Find(const Json& list, std::string_view key, const Json& value);

}  // namespace standin
