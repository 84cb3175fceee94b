/*
 * Lets the player choose a count of one kind of goods and routes the purchase. OnOpen must run
 * first, since the other methods rely on the Offer that it stores. OnRefresh fills the texts,
 * works out the largest count and sends the current one through SelectCount, as the count buttons
 * do. OnClickBuy then chooses between a top-up offer, the platform's payment and a shop request.
 */
#include "screens/service/shop/UIGoodsPanel.h"

#include <stdexcept>

#include "data/config/GlobalConstData.h"
#include "data/config/ItemTables.h"
#include "data/config/ShopTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/ShopData.h"
#include "engine/core/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "screens/service/shop/UIPayPanel.h"
#include "ui/TipHandle.h"
#include "ui/UIManager.h"
#include "ui/items/BoxContents.h"

void UIGoodsPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Min", &UIGoodsPanel::OnClickMin);
    OnClick("Button_Reduce", &UIGoodsPanel::OnClickReduce);
    OnClick("Button_Add", &UIGoodsPanel::OnClickAdd);
    OnClick("Button_Max", &UIGoodsPanel::OnClickMax);
    OnClick("Button_Buy", &UIGoodsPanel::OnClickBuy);
}

void UIGoodsPanel::OnOpen(const Args& args) {
    _data = args.Require<std::shared_ptr<GoodsData>>(0);
    const GoodsCfg* goods = GoodsCfg::GetDataById(_data->GoodsId);
    // The new Offer is checked as soon as it is built. Throwing here is what lets the rest of the
    // class dereference Item and Cost without a test.
    if (!goods || !_offer.emplace(*goods).CanBeBought()) throw std::invalid_argument("the goods are not for sale");
    _curCount = 1;
}

void UIGoodsPanel::OnRefresh(const Args&) {
    const GoodsCfg& goods = *_offer->Goods;
    const ItemCfg& item = *_offer->Item;
    _offer->ShowPicture(*GetUI<Image>("Image_Icon"), *GetUI<Image>("Image_Frame"));
    SetText("Text_Name", TextHandle::GetText(item.Name));
    SetText("Text_Count", Format("x{0}", goods.ItemNum));
    SetText("Text_TotalCount", std::to_string(ItemHandle::GetItemCount(item.Id)));
    SetText("Text_Des", TextHandle::GetText(item.Res));
    Show("Root_Discount", !goods.TagImage.empty());
    SetText("Text_Discount", TextHandle::GetText(goods.TagTxt));
    ShowBoxContents(*this, item, _rewardItemList);
    Show("Root_Limit", _offer->IsLimited());
    SetText("Text_Limit", std::to_string(goods.LimitNum));
    // The balance or the bought count may have changed since the last refresh, so the maximum is
    // worked out again before the chosen count is fitted to it: 8 chosen with 5 left becomes 5.
    _maxCount = _offer->MaxCount(_data->BuyCount);
    SelectCount(_curCount);
}

// The parameter has 64 bits so that adding 1 to the largest int cannot overflow before the clamp.
// Reducing from 1 asks for 0 and stays at 1.
void UIGoodsPanel::SelectCount(int64_t count) {
    _curCount = static_cast<int>(Clamp<int64_t>(count, 1, _maxCount));
    SetText("Text_SelectCount", std::to_string(_curCount));
    _offer->Cost->ShowCoin(*GetUI<Image>("Image_Coin"));
    SetText("Text_Price", _offer->Cost->Text(_curCount));
    Show("Text_PrePrice", _offer->FormerCost.has_value());
    // Scaled by the same count as the price above it, so that the two can be compared: 3 at a
    // former 50 show 150.
    if (_offer->FormerCost) SetText("Text_PrePrice", _offer->FormerCost->Text(_curCount));
    // Comes after the last text, since a new amount can change the width, as from 90 to 120.
    Layout::Rebuild(GetNode());
}

void UIGoodsPanel::OnClickBuy() {
    const GoodsCfg& goods = *_offer->Goods;
    // True when the goods are priced in this coin and the balance is below the total: 3 at 40 need
    // 120, so 100 is short and 120 is enough.
    const auto isShortOf = [this, price = *_offer->Cost](int coinId) {
        return price.CoinId == coinId && ItemHandle::GetItemCount(coinId) < price.Total(_curCount);
    };
    // The order decides the outcome. A lack of diamonds leads to the top-up offer even for goods
    // with a PayId. Goods with a PayId then go to the platform's payment, and this popup stays
    // open. Only the shop request at the end closes it.
    if (isShortOf(GlobalConstData::DiamondItemId)) return OfferTopUp();
    if (goods.PayId > 0) return SDKManager::Instance().Pay(goods.PayId, _curCount);
    if (isShortOf(GlobalConstData::GoldItemId)) return TipHandle::ShowSmallTip("金币不足");
    GameClientManager::Instance().BuyGoods(_data->TagId, goods.Id, _curCount);
    CloseSelf();
}

void UIGoodsPanel::OfferTopUp() {
    // Captures nothing, because the answer may come when this popup is already gone; the popup is
    // therefore closed by its type and not through this.
    const auto goToTopUp = [] {
        UIManager::Instance().OpenPanel<UIPayPanel>(false, E_PanelLayer::Middle);
        UIManager::Instance().ClosePanel<UIGoodsPanel>();
    };
    TipHandle::ShowEnterTip(TextHandle::GetText("提示"), TextHandle::GetText("钻石不足，是否跳转到充值界面？"), goToTopUp, true);
}
