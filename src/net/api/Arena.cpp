/*
 * Sends the arena's requests and copies their replies into the player's data. The longest path is
 * a finished fight: its reply adds the rewards, records the quest, opens the result panel and
 * stores the new division, and then the list of opponents is requested again. Saving a team reads
 * nothing from its reply and only has the team's power worked out anew.
 */
#include "data/RequiredKeys.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Console.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "screens/hero/arena/UIChallengeEndPanel.h"
#include "ui/UIManager.h"

namespace {

std::shared_ptr<PlayerData> ReadOpponent(const Json& opponent) {
    // A missing role_id is only reported; the opponent is still built and stays in the list.
    if (!opponent.Has("role_id")) Console::Error("后端未添加参数  role_id");
    return std::make_shared<PlayerData>(
        PlayerData{.RoleId = opponent["role_id"].AsText(),
                   .AvatarId = opponent["avatar"].AsInt(),
                   .Name = opponent["name"].AsText(),
                   .Lv = opponent["lv"].AsInt(),
                   .Dan = opponent["dan"].AsInt(),
                   .GirlList = ReadItems(opponent["monster_girls"], GameDataManager::CreateGirlItem),
                   .EquipItemList = ReadItems(opponent["item_list"], ItemHandle::ReadBagItem)});
}

void OnUpdateGirlChallenge(const Json& reply) {
    GameDataManager::Instance().RefreshGirlChallenge(reply["girl_count"].AsInt(), reply["girl_time"].AsLong(),
                                                     ReadEach(reply["challenges"], ReadOpponent));
}

void OnSaveTeam() { GameDataManager::Instance().RefreshTeamPowerPoint(); }

void OnGirlChallengeEnd(bool isWin, const Json& reply) {
    // Stops before any reward, quest record or panel when the new division is not in the reply.
    if (!CheckKeys(reply, "/battle/girl_challenge", {"lv", "exp"})) return;
    const int danLv = reply["lv"].AsInt();
    const int danExp = reply["exp"].AsInt();
    const BagItemList rewards = AddItems(reply["item_list"]);
    // Counts a lost fight as well as a won one; isWin goes only to the panel.
    QuestManager::Instance().RecordQuest(E_QuestType::GirlBattle);
    // The result screen shows the way from the old division, which it reads from the store as it opens.
    UIManager::Instance().OpenPanel<UIChallengeEndPanel>(false, E_PanelLayer::Middle,
                                    {isWin, rewards, danLv, danExp});
    GameDataManager::Instance().RefreshPlayerDan(danLv, danExp);
    // This only queues the request, because the handler runs while its own call is still in
    // flight.
    GameClientManager::Instance().UpdateGirlChallenge();
}

void OnGetDanReward(const Json& reply) {
    GameDataManager::Instance().RefreshDanRewardGetted(reply["girl_dv_reward"]);
    GrantItems(reply["item_list"]);
}

}  // namespace

void GameClientManager::UpdateGirlChallenge() { Post("/battle/girl_update", {}, {Own(OnUpdateGirlChallenge)}); }

void GameClientManager::SaveTeamEditor(std::span<const std::string> team) {
    // The strings are copied, since the call may wait in the queue for longer than the span stays
    // valid.
    Post("/battle/girl_team", {{"team_atk", std::vector(team.begin(), team.end())}}, {Then(OnSaveTeam)});
}

void GameClientManager::ChallengeOtherPlayerEnd(const std::string& roleId, bool result) {
    // The outcome is bound into the handler because the result panel takes it from the request,
    // not from the reply.
    Post("/battle/girl_challenge", {{"win", result ? 1 : 0}, {"opponent_role_id", roleId}},
         {Own(std::bind_front(OnGirlChallengeEnd, result))});
}

void GameClientManager::GetAllDanReward(ReplyHandler callback) {
    // The store is brought up to date first, so the caller's callback already finds the claimed
    // rewards there.
    Post("/battle/dan_all_reward", {}, {Own(OnGetDanReward), callback});
}
