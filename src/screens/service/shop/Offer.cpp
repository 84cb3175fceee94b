/*
 * Reads a goods row into prices, a purchase limit and a picture for the shop's screens.
 * Price::Read checks the raw pairs, so later code tests an optional instead of vector sizes. A row
 * without a valid cost still makes an Offer, but it logs an error and CanBeBought is false.
 */
#include "screens/service/shop/Offer.h"

#include <limits>

#include "data/config/ItemTables.h"
#include "data/config/ShopTables.h"
#include "data/items/ItemHandle.h"
#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/widgets/Image.h"
#include "ui/items/ItemPicture.h"

namespace {

constexpr int MoneyCostType = 1;

}  // namespace

std::optional<Price> Price::Read(const std::vector<int>& pair, bool isMoney) {
    // Zero is a valid amount, so free goods do have a price: {7, 0} passes, while {7} and {7, -5}
    // give nothing.
    if (pair.size() < 2 || pair[1] < 0) return std::nullopt;
    return Price{.CoinId = pair[0], .Amount = pair[1], .IsMoney = isMoney};
}

std::string Price::Text(int count) const { return Format(IsMoney ? "￥{0}" : "{0}", Total(count)); }

void Price::ShowCoin(Image& icon) const {
    icon.SetActive(!IsMoney);
    if (!IsMoney) ShowItemPicture(ItemCfg::GetDataById(CoinId), &icon);
}

Offer::Offer(const GoodsCfg& goods)
    : Goods(&goods),
      Item(ItemCfg::GetDataById(goods.ItemId)),
      Cost(Price::Read(goods.Price, goods.CostType == MoneyCostType)),
      FormerCost(Price::Read(goods.OriginalPrice, goods.CostType == MoneyCostType)) {
    if (!Cost) Console::Error("goods {} have no valid price", goods.Id);
}

bool Offer::IsLimited() const { return Goods->LimitNum > 0; }

// A limit takes precedence over the balance: 5 allowed and 3 bought gives 2. Otherwise 250 coins
// at 40 each give 6. Real money, free goods and a missing price stay at 1. The clamp raises 0 or
// less to 1 and makes the 64-bit result fit an int.
int Offer::MaxCount(int boughtCount) const {
    int64_t most = 1;
    if (IsLimited()) {
        most = int64_t{Goods->LimitNum} - boughtCount;
    } else if (Cost && !Cost->IsMoney && Cost->Amount > 0) {
        most = ItemHandle::GetItemCount(Cost->CoinId) / Cost->Amount;
    }
    return static_cast<int>(Clamp<int64_t>(most, 1, std::numeric_limits<int>::max()));
}

void Offer::ShowPicture(Image& icon, Image& frame) const {
    ShowItemPicture(Item, nullptr, &frame);
    // The goods' own icon wins; the item's icon steps in only when that is empty and the item
    // exists.
    const std::string& path = Goods->Icon.empty() && Item ? Item->Icon : Goods->Icon;
    icon.Picture = Sprite::Load(path);
    icon.SetEnabled(icon.Picture != nullptr);
    if (!icon.Picture) Console::Error("goodsId:{0}   | icon:{1}", Goods->Id, path);
}
