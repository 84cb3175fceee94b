/*
 * Sends the town requests and applies the building data that come back. The plain actions share
 * PostTownAction, whose handler stores the buildings, announces them, takes in items and products
 * and closes the build panel. GetBuildInfos only stores the data, and UpgradeBuilding posts by
 * itself because it also takes a callback and raises an event of its own.
 */
#include <algorithm>

#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "screens/town/recipes/UIBuildPanel.h"
#include "ui/UIManager.h"

namespace {

// Only the server counts these kinds.
bool AwaitsProducts(const QuestPtr& quest) {
    const bool countsProducts = quest->Type == E_QuestType::BuildItem || quest->Type == E_QuestType::GetBuildReward;
    // More products cannot move a quest that is complete or already rewarded, so it is no reason
    // to ask the server again.
    return countsProducts && !quest->IsGetedReward && !quest->IsSuccess();
}

void CollectProducts(const Json& productList) {
    QuestManager& quests = QuestManager::Instance();
    const BagItemList products = AddItems(productList);
    for (const BagItemPtr& product : products) {
        // Recorded once for each equipment entry in the list, whatever the entry's count.
        if (product->ItemType == ItemType::Equip) quests.RecordQuest(E_QuestType::BuildEquip);
    }
    if (!products.empty()) OpenRewardPopup(products, TextHandle::GetText("领取成功"));
    // Equipment quests are counted above on the client. For the kinds that the server counts, the
    // day quest list is fetched again, but only while at least one of them is still open.
    if (std::ranges::any_of(quests.DayQuestList, AwaitsProducts)) GameClientManager::Instance().RequestDayQuestList();
}

void OnGetBuildInfos(const Json& reply) {
    // Buildings that the reply does not list keep their present data.
    for (const Json& building : reply["buildings"].Elements()) GameDataManager::Instance().InitBuildingData(building);
}

void OnRefreshBuildingData(const Json& reply) {
    // The buildings are stored before the event is raised, so that its listeners read the new
    // state.
    OnGetBuildInfos(reply);
    Raise(EventKey::RefreshAllBuildData);
    AddItems(reply["item_list"]);
    // Tested with Has because replies to other actions may come without products; CollectProducts
    // is then left out altogether.
    if (reply.Has("product_list")) CollectProducts(reply["product_list"]);
    UIManager::Instance().ClosePanel<UIBuildPanel>();
}

void PostTownAction(const char* path, const Form& form) { Post(path, form, {Own(OnRefreshBuildingData)}); }

}  // namespace

void GameClientManager::GetBuildInfos(int buildingId) {
    Post("/town/info", {{"id", buildingId}}, {Own(OnGetBuildInfos)});
}

void GameClientManager::GetProduct(int buildingId, int slot) {
    PostTownAction("/town/product", {{"id", buildingId}, {"slot", slot}});
}

void GameClientManager::StartBuild(int buildingId, int slot, int formulaId, int count) {
    PostTownAction("/town/build", {{"id", buildingId}, {"slot", slot}, {"formula_id", formulaId}, {"count", count}});
}

void GameClientManager::CancelBuild(int buildingId, int slot) {
    PostTownAction("/town/cancel_build", {{"id", buildingId}, {"slot", slot}});
}

void GameClientManager::AddGirl(int buildingId, const std::string& uid, int index) {
    PostTownAction("/town/work", {{"building_id", buildingId}, {"uid", uid}, {"index", index}});
}

void GameClientManager::RemoveGirl(const std::string& uid) { PostTownAction("/town/cancel_work", {{"uid", uid}}); }

void GameClientManager::GetAllRewards() { PostTownAction("/town/product_all", {}); }

void GameClientManager::UpgradeBuilding(int id, ReplyHandler callback) {
    // An upgrade raises BuildingUpgrade on top of the RefreshAllBuildData that the shared handler
    // raises.
    Post("/town/upgrade", {{"id", id}},
         {callback, Own(OnRefreshBuildingData), Then([] { Raise(EventKey::BuildingUpgrade); })});
}

void GameClientManager::ResolveItemList(const std::vector<std::string>& uids, ReplyHandler callback) {
    Post("/town/resolve", {{"uid_array", uids}}, {callback, Own(OnResolveItem)});
}
