/*
 * Sells goods from one shelf per store, which maps each goods id on offer to the number bought.
 * ShelfOf stocks a shelf when it is empty, so StartDay and Refresh renew a store by erasing its
 * shelf. Buy charges and grants at once. Pay takes no charge from the bag: it puts the goods in
 * role.Unsent and notes the product for CheckPay to report.
 */
#include "standin/features/Shop.h"

#include "data/config/ShopTables.h"
#include "engine/core/Text.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::shop {
namespace {

constexpr int PaidRefresh = 1;

bool RenewsDaily(const StoreCfg& store) { return !store.FreshTime.empty(); }
bool RenewsDaily(const GoodsCfg& goods) { return goods.LimitNumFreshType != 0; }

// Returns the role's own shelf, so counts changed through the reference last. A positive
// GoodsFreshNum puts a random selection on offer; otherwise the whole list is offered.
Shelf& ShelfOf(Role& role, const StoreCfg& store) {
    Shelf& shelf = role.Shelves[store.Id];
    if (shelf.empty()) {
        auto offers = store.GoodsList;
        if (store.GoodsFreshNum > 0) offers = Sample(role.Dice, offers, store.GoodsFreshNum);
        for (const std::string& id : offers) shelf[ParseNumber<int>(id).value_or(0)] = 0;
    }
    return shelf;
}

Json DescribeStore(Role& role, const StoreCfg& store) {
    // Works for stores and goods alike through the two RenewsDaily overloads; 0 stands for no end.
    const auto endTime = [&](const auto& row) { return RenewsDaily(row) ? Midnight(role.Now) : 0; };
    Json goods = Json::Array();
    for (const auto& [id, bought] : ShelfOf(role, store)) {
        goods.Add(Json::Object({{"id", id}, {"end_time", endTime(Row<GoodsCfg>(id))}, {"buy_count", bought}}));
    }
    return Json::Object({{"store", store.Id}, {"end_time", endTime(store)}, {"goods", goods}});
}

void CountSale(const GoodsCfg& goods, int& bought, int count) {
    // A limit of 0 or less means none. With a limit of 5 and 3 bought, 2 more pass and 3 are
    // refused, leaving the count as it was.
    Require(goods.LimitNum <= 0 || bought + count <= goods.LimitNum, "超出限购数量");
    bought += count;
}

}  // namespace

void StartDay(Role& role) {
    for (const StoreCfg* store : StoreCfg::AllData()) {
        if (RenewsDaily(*store)) role.Shelves.erase(store->Id);
        // Goods with a daily limit start again from 0 even in a store that keeps its shelf.
        // Visiting each store also stocks shelves not opened so far, which Pay would otherwise not
        // search.
        for (auto& [id, bought] : ShelfOf(role, *store)) {
            if (RenewsDaily(Row<GoodsCfg>(id))) bought = 0;
        }
    }
}

Json Info(Role& role, const Form&) {
    const auto describe = [&](const StoreCfg* store) { return DescribeStore(role, *store); };
    return Json::Object({{"shop", Map(StoreCfg::AllData(), describe)}});
}

Json Tab(Role& role, const Form& form) { return DescribeStore(role, Row<StoreCfg>(form.Int("store_id"))); }

Json Refresh(Role& role, const Form& form) {
    const auto& store = Row<StoreCfg>(form.Int("store_id"));
    Require(store.FreshType == PaidRefresh, "该商店不能刷新");
    const Items cost = Charge(role, PairAmounts(store.FreshCost));
    // The old shelf goes only after the charge, and DescribeStore stocks the new one.
    role.Shelves.erase(store.Id);
    return DescribeStore(role, store).Set("item_list", Describe(cost));
}

Json Buy(Role& role, const Form& form) {
    Shelf& shelf = ShelfOf(role, Row<StoreCfg>(form.Int("store_id")));
    const auto& goods = Row<GoodsCfg>(form.Int("goods_id"));
    const int count = form.Count("count");
    // This must come before the shelf is indexed below, as indexing would add a missing id to it.
    Require(shelf.contains(goods.Id), "商品已下架");
    Require(goods.PayId <= 0, "该商品需要充值购买");
    CountSale(goods, shelf[goods.Id], count);
    const Items cost = Charge(role, Times(PairAmounts(goods.Price), count));
    return ItemsReply(Grant(role, Times({{goods.ItemId, goods.ItemNum}}, count))).Set("consume_list", Describe(cost));
}

Json Pay(Role& role, const Form& form) {
    const auto& product = Row<PaymentCfg>(form.Int("product_id"));
    const int count = form.Int("count", 1, 99);
    for (auto& [store, shelf] : role.Shelves) {
        for (auto& [id, bought] : shelf) {
            // The purchase counts against each shelf entry tied to the product, and a limit is
            // checked before anything is queued.
            if (const auto& goods = Row<GoodsCfg>(id); goods.PayId == product.Id) CountSale(goods, bought, count);
        }
    }
    role.UncheckedProducts.push_back(product.Id);
    Append(role.Unsent, Times(ParseAmounts(product.Product), count));
    // The bonus for a first purchase is added once, whatever the count.
    if (role.PaidProducts.insert(product.Id).second) Append(role.Unsent, ParseAmounts(product.FistBuyProduct));
    return EmptyReply();
}

Json CheckPay(Role& role, const Form&) {
    const auto asText = [](int id) { return std::to_string(id); };
    // Emptying the list while reading it means that each purchase is reported once.
    return Json::Object({{"product_ids", Map(std::exchange(role.UncheckedProducts, {}), asText)}});
}

}  // namespace standin::shop
