/*
 * Sends the tower requests and keeps the tower data in GameDataManager in step with them. The list
 * reply replaces the use count, floors and team, while a win is booked on the client by ClimbTo
 * without asking for the list again.
 */
#include <map>

#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "screens/hero/tower/UITowerPanel.h"

namespace {

std::vector<std::string> EditedTeam() {
    const auto& team = GameDataManager::Instance().TowerTeamAtk;
    return {team.begin(), team.end()};
}

void OnGetTowerDataList(const Json& reply) {
    std::map<int, int> floors;
    // If a tower_id came twice, the later layer_id would win.
    for (const Json& tower : reply["list"].Elements()) floors[tower["tower_id"].AsInt()] = tower["layer_id"].AsInt();
    GameDataManager::Instance().RefreshTowerData(reply["use_num"].AsInt(), floors, reply["tower_team"].AsTextList());
}

void OnTowerBattleWin(const Json& reply) {
    GrantItems(reply["item_list"], "挑战成功");
    QuestManager::Instance().RecordQuest(E_QuestType::TowerBattleWin);
}

void ClimbTo(int towerId, int floor) {
    GameDataManager& role = GameDataManager::Instance();
    // TowerBattleWin passes the cleared layer plus one: clearing layer 7 stores 8 and turns a
    // challenge count of 2 into 3. The data are updated before the panel is sent to that floor.
    role.TowerMaxLayerDict[towerId] = floor;
    role.RefreshTowerData(role.TowerChallengeCount + 1, role.TowerMaxLayerDict, EditedTeam());
    UITowerPanel::ReturnToFloor(towerId, floor);
}

}  // namespace

void GameClientManager::GetTowerDataList(ReplyHandler callback) {
    Post("/tower/getList", {}, {Own(OnGetTowerDataList), callback});
}

void GameClientManager::TowerBattleWin(int towerId, int layer, ReplyHandler callback) {
    Post("/tower/clear", {{"tower_id", towerId}, {"layer_id", layer}},
         {Own(OnTowerBattleWin), Then([=] { ClimbTo(towerId, layer + 1); }), callback});
}

void GameClientManager::SaveTowerTeam() {
    if (!GameDataManager::Instance().IsTowerTeamChanged()) return;
    // The copy made at sending is what gets recorded as the server's team. Edits made while the
    // request is under way are therefore not mistaken for saved ones.
    const std::vector<std::string> team = EditedTeam();
    Post("/tower/towerTeam", {{"tower_team", team}},
         {Then([team] { GameDataManager::Instance().RecordServerTowerTeam(team); })});
}
