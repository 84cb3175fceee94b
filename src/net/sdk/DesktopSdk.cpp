/*
 * Answers the calls meant for a phone SDK with local results. Method names select the action, and
 * login and logout report back by a message to the receiver node, as text. Payment goes to the
 * server and is followed by a heartbeat, and sharing succeeds without showing anything.
 */
#include "net/sdk/DesktopSdk.h"

#include <fmt/core.h>

#include <random>
#include <utility>

#include "engine/io/Credentials.h"
#include "engine/net/MainThreadQueue.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"

namespace {

constexpr const char* ReceiverNode = "SDKManager";
constexpr const char* AccountFlag = "desktop";
constexpr int ShareCompleted = 0;

// Made on first use, and not by the game's generator, whose seed would give the secret away.
std::string LocalSecret(const std::string& key) {
    std::string secret = Credentials::Instance().Get(key);
    if (secret.empty()) {
        std::random_device entropy;
        // Each draw gives 32 bits, padded to 8 hex digits, so the secret is 32 characters long.
        secret = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        Credentials::Instance().Set(key, secret);
    }
    return secret;
}

}  // namespace

void DesktopSdk::Call(std::string_view method, const Arguments& arguments) {
    // Arguments are read by position; at() throws when one is missing and std::get when its type
    // differs.
    const auto text = [&](size_t index) { return std::get<std::string>(arguments.at(index)); };
    const auto number = [&](size_t index) { return std::get<int>(arguments.at(index)); };

    if (method == "login") {
        LogIn(LocalSecret("DesktopUserId"));
    } else if (method == "loginWithParam") {
        // The stored user id is the second argument, so the desktop account comes back under the
        // id it was saved with.
        LogIn(text(1));
    } else if (method == "logout") {
        SendMessage(ReceiverNode, "LogoutSuccess");
    } else if (method == "pay") {
        Pay(number(1), number(3));
    }
}

void DesktopSdk::Share(const std::vector<std::string>&, std::function<void(int code)> onComplete) {
    // Posted and not called directly, so the callback runs after Share has returned. An empty
    // callback is skipped, since invoking it would throw.
    if (onComplete) MainThreadQueue::Instance().Post(std::bind_front(std::move(onComplete), ShareCompleted));
}

void DesktopSdk::LogIn(std::string userId) {
    // Stored for Pay, which names the account by it.
    _userId = std::move(userId);
    SendMessage(ReceiverNode, "LoginSuccess",
                fmt::format("{}:{}:{}:{}", _userId, LocalSecret("DesktopSign"), Util::GetTimestamp(), AccountFlag));
}

// Only the stand-in server knows this path. Goods come with a heartbeat, which is not worth waiting a minute for.
void DesktopSdk::Pay(int productId, int count) const {
    Post("/standin/pay", {{"qv_user_id", _userId}, {"product_id", productId}, {"count", count}},
         {Then([] { GameClientManager::Instance().HeartBeat(); })});
}
