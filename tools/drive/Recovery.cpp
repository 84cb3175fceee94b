#include "drive/Recovery.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "data/items/BagManager.h"
#include "drive/ReplySpoiler.h"
#include "drive/Widgets.h"
#include "engine/core/Json.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIMaskPanel.h"

namespace {

constexpr double SettleSeconds = 5;
constexpr double LoginPatience = 30;
constexpr const char* NetworkFailure = "网络连接失败，请查询当前网络连接";

bool isFailureShownAtOnce = false;

bool IsNetworkFailureShown() {
    const Handle<UIPanelBase> dialog = UIManager::Instance().GetPanel("UIEnterPanel");
    return dialog && TextOf(dialog->GetNode()).find(NetworkFailure) != std::string::npos;
}

/// Counts by unique id.
using Holdings = std::map<std::string, int64_t>;

Holdings Held() {
    Holdings held;
    for (const BagItemPtr& item : BagManager::Instance().All()) held[item->ID] += item->Count;
    return held;
}

bool IsSettled() { return !UIManager::Instance().GetPanel<UIMaskPanel>() && SDKManager::Instance().IsIdle(); }

bool IsIn() { return IsSettled() && !UIManager::Instance().GetPanel("UILoginPanel"); }

/// What the server gave on entering for the time away, which the bag held before could not have.
Holdings OfflineIncome() {
    Holdings income;
    const Json entry = Json::Parse(ReplySpoiler::ThisRun.LastReplies["/role/info"]);
    for (const Json& item : entry["data"]["hangup_item_list"].Elements())
        income[item["uid"].AsText()] += item["item_count"].AsLong();
    return income;
}

/// What the role holds once the server has had the chance to send what waits for it, such as a top-up.
Holdings HeldAfterHeartbeat(SimulatedGame& game) {
    GameClientManager::Instance().HeartBeat();
    if (!game.RunUntil(IsSettled, LoginPatience)) throw std::runtime_error("the heartbeat is not answered");
    return Held();
}

std::string Differences(const Holdings& before, const Holdings& after) {
    std::string differences;
    std::set<std::string> uids;
    for (const auto& held : {before, after}) {
        for (const auto& [uid, count] : held) uids.insert(uid);
    }
    for (const std::string& uid : uids) {
        const int64_t was = before.contains(uid) ? before.at(uid) : 0, is = after.contains(uid) ? after.at(uid) : 0;
        if (was != is) differences += fmt::format(" {}: {} then {};", uid, was, is);
    }
    return differences;
}

void CheckComingThrough(SimulatedGame& game, Script& script) {
    using enum ReplySpoiler::Fault;
    const ReplySpoiler::Numbered& run = ReplySpoiler::ThisRun;
    const double patience = SettleSeconds + run.Spoil.DelaySeconds;
    if (run.IsAnswered && run.Spoil.Kind == Drop) {
        // The journey may have answered the dialog since, or closed it with the back key.
        if (!isFailureShownAtOnce && !game.RunUntil(IsNetworkFailureShown, patience))
            throw std::runtime_error("a dropped connection does not end in the network-failure dialog");
    } else if (!game.RunUntil([] { return IsSettled() || IsNetworkFailureShown(); }, patience)) {
        // A fault of the journey's own may have ended in the dialog, behind which requests rightly wait.
        throw std::runtime_error(UIManager::Instance().GetPanel<UIMaskPanel>() ? "the curtain stays up"
                                                                                : "requests stay waiting");
    }

    // After a drop or a garbled reply the client cannot know what the server did, so only a refusal or a delay
    // must leave it holding what the server holds.
    const bool mustAgree = IsIn() && (run.Spoil.Kind == Refuse || run.Spoil.Kind == Delay);
    const Holdings before = mustAgree ? HeldAfterHeartbeat(game) : Holdings();
    const bool hasRole = !SDKManager::Instance().RoleId.empty();
    game.Restart();
    if (!hasRole) return;
    try {
        // A role that was not all the way in when the fault came is not logged in by itself.
        script.Run("see UILoginPanel\nwait 1\nmaybe tap UILoginPanel/Button_Login\ntap UILoginPanel/Button_EnterGame",
                   "login");
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the role cannot get back into the game: {}", error.what()));
    }
    if (!game.RunUntil(IsIn, LoginPatience)) throw std::runtime_error("the role does not get back into the game");
    if (!mustAgree) return;
    // Straight after the entry, since a heartbeat may bring the income of the minutes since.
    Holdings after = Held();
    for (const auto& [uid, count] : OfflineIncome()) after[uid] -= count;
    if (const std::string differences = Differences(before, after); !differences.empty())
        throw std::runtime_error("after logging in again, the bag differs from the one held before:" + differences);
}

}  // namespace

void WatchSpoiledReply() {
    ReplySpoiler::ThisRun.AfterAnswer = [] { isFailureShownAtOnce = IsNetworkFailureShown(); };
}

void CheckRecovery(SimulatedGame& game, Script& script) {
    try {
        CheckComingThrough(game, script);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}\n  open screens: {}", error.what(), DescribeOpenScreens()));
    }
}
