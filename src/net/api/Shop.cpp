/*
 * Sends the shop, box and item requests and applies their replies. Shop replies are read into
 * ShopData objects and handed to GameDataManager, as a whole list or as one tab. A purchase grants
 * its items and then requests the tab again, so that the new buy counts come from the server and
 * are not worked out here.
 */
#include "data/RequiredKeys.h"
#include "data/player/GameDataManager.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "screens/service/shop/UIShopPanel.h"
#include "ui/UIManager.h"

namespace {

// Each goods entry takes its TagId from the shop around it: a shop with store 3 gives goods with
// TagId 3.
std::shared_ptr<ShopData> ReadShop(const Json& shop) {
    const int storeId = shop["store"].AsInt();
    const auto readGoods = [storeId](const Json& goods) {
        return std::make_shared<GoodsData>(GoodsData{.TagId = storeId,
                                                     .EndTime = goods["end_time"].AsLong(),
                                                     .GoodsId = goods["id"].AsInt(),
                                                     .BuyCount = goods["buy_count"].AsInt()});
    };
    return std::make_shared<ShopData>(ShopData{
        .Id = storeId, .EndTime = shop["end_time"].AsLong(), .GoodsItemList = ReadEach(shop["goods"], readGoods)});
}

void OnRefreshShop(const Json& reply) { GameDataManager::Instance().RefreshShop(ReadEach(reply["shop"], ReadShop)); }

void OnRefreshShopTab(const Json& reply) {
    // Comes before the key check, so a reply without "store" or "goods" still delivers its items
    // and only the tab stays as it was.
    AddItems(reply["item_list"]);
    if (CheckKeys(reply, "the shop reply", {"store", "goods"}))
        GameDataManager::Instance().RefreshShopTab(ReadShop(reply));
}

void OnBuyGoods(int storeId, const Json& reply) {
    GrantItems(reply["item_list"]);
    // The consumed items take the silent way, which keeps them out of the popup for what was
    // bought.
    AddItems(reply["consume_list"]);
    GameClientManager::Instance().RequestShopTab(storeId);
    // The player may have moved on to another shop, which shows balances too.
    const auto shop = UIManager::Instance().GetPanel<UIShopPanel>();
    // After buying in shop 2 with shop 5 on the screen, both tabs are requested. With shop 2 still
    // there, or the panel closed, the request above is enough.
    if (shop && shop->CurStoreId() != storeId) GameClientManager::Instance().RequestShopTab(shop->CurStoreId());
}

}  // namespace

void GameClientManager::RefreshShop(ReplyHandler callback) { Post("/shop/info", {}, {Own(OnRefreshShop), callback}); }

void GameClientManager::RequestShopTab(int tab) { Post("/shop/tab", {{"store_id", tab}}, {Own(OnRefreshShopTab)}); }

void GameClientManager::RefreshShopTab(int tab) { Post("/shop/refresh", {{"store_id", tab}}, {Own(OnRefreshShopTab)}); }

void GameClientManager::BuyGoods(int storeId, int goodsId, int buyCount) {
    // The reply handler gets the store id of the moment of sending, whatever tab is shown when the
    // reply arrives.
    Post("/shop/buy", {{"goods_id", goodsId}, {"count", buyCount}, {"store_id", storeId}},
         {Own(std::bind_front(OnBuyGoods, storeId))});
}

void GameClientManager::OpenBox(const std::string& uid, int count, ReplyHandler callback) {
    Post("/item/box_open", {{"uid", uid}, {"count", count}}, {callback, Own(OnGetReward)});
}

void GameClientManager::GetItem(int id, int count) {
    Post("/test/addProp", {{"item_id", id}, {"item_count", count}, {"role_id", SDKManager::Instance().RoleId}},
         {Own(OnGetReward)});
}
