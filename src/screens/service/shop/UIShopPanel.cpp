/*
 * Shows the shops as tabs, with the goods, countdown and paid refresh of the selected one. OnOpen
 * builds the tabs and thereby selects the first, so SelectTab already runs during opening and sets
 * _curData and _curCfg together. The drawing helpers dereference both and may run only after that.
 * The refresh button and a passed end time just send a request; the RefreshShopTab event then
 * selects the same shop again to redraw it.
 */
#include "screens/service/shop/UIShopPanel.h"

#include <algorithm>

#include "data/config/ShopTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/service/shop/GoodsItem.h"
#include "screens/service/shop/Offer.h"
#include "screens/service/shop/TabItem.h"
#include "ui/UIHandle.h"
#include "ui/items/CoinCounters.h"
#include "ui/widgets/Availability.h"

namespace {

constexpr int PaidFreshType = 1;
constexpr int CountdownStepMs = 1000;

bool HasGoodsRow(const std::shared_ptr<GoodsData>& goods) { return GoodsCfg::GetDataById(goods->GoodsId) != nullptr; }

// A refresh time wins over a close time; a shop with neither gets an empty pattern.
std::string_view CountdownPattern(const StoreCfg& store) {
    if (!store.FreshTime.empty()) return "{0}后刷新";
    return store.CloseTime.empty() ? "" : "{0}后关闭";
}

}  // namespace

void UIShopPanel::Update(int deltaMs) {
    UIPopupBase::Update(deltaMs);
    if (!_curData || _curData->EndTime <= 0) return;
    _timeCount += deltaMs;
    if (_timeCount < CountdownStepMs) return;
    // Keeps the remainder, so 1016 ms leaves 16 ms towards the next second.
    _timeCount -= CountdownStepMs;
    ShowTimeLeft();
    // Repeats every second past the end time, until the selected shop's data has a later one.
    if (Util::GetTimestamp() >= _curData->EndTime) GameClientManager::Instance().RequestShopTab(_curData->Id);
}

int UIShopPanel::CurStoreId() const { return _curData ? _curData->Id : 0; }

void UIShopPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Refresh", &UIShopPanel::OnClickRefresh);
}

void UIShopPanel::OnOpen(const Args&) {
    std::vector<TabItem::Data> tabs;
    for (const auto& [id, shop] : GameDataManager::Instance().ShopDict) {
        // A shop without a table row gets no tab, because SelectTab would refuse it. The end time
        // becomes part of the key that TabItem looks up in the save record, so a shop with a new
        // end time is looked up afresh.
        if (StoreCfg::GetDataById(id)) tabs.push_back({std::to_string(shop->EndTime), id, shop->Name()});
    }
    // Drops the shop of an earlier opening, so that Update does not count it down when there are
    // no tabs. It must come before ShowTabs, which sets the pointer again through the callback.
    _curData = nullptr;
    Show("Root_Shop", !tabs.empty());
    // Also has to come before ShowTabs: ShowGoods sets the same node there, according to the first
    // shop's goods.
    Show("Go_Empty", tabs.empty());
    TabItem::ShowTabs(tabs, _tabItemList, GetUI<TabItem>("TabItem"), [this](int storeId) {
        SelectTab(storeId);
        // Scrolling belongs to the tab's callback and not to SelectTab, so a refresh of the
        // current shop leaves the player's scroll position alone.
        GetUI<ScrollView>("Scroll_Goods")->ScrollToStart();
    });
    Listen(EventKey::RefreshShopTab, &UIShopPanel::RefreshShopTab);
}

void UIShopPanel::SelectTab(int storeId) {
    const auto shop = GameDataManager::Instance().GetShopDataById(storeId);
    const StoreCfg* store = StoreCfg::GetDataById(storeId);
    // Returns before either pointer changes, so that the data and the table row always belong to
    // the same shop.
    if (!shop || !store) return;
    _curData = shop;
    _curCfg = store;

    ShowRefreshCost();
    ShowGoods();
    ShowTimeLeft();
    shop->MarkRead();
    GetUI<TopCoin>("Top")->SetExtendCoin(store->Currency);
    ActionManager::Instance().Invoke(EventKey::SelectShopTab);
}

void UIShopPanel::RefreshShopTab(const Args& args) {
    // A late reply may be about a shop that the player has left.
    if (args.Get<int>(0) == CurStoreId()) SelectTab(CurStoreId());
}

void UIShopPanel::ShowRefreshCost() const {
    // Another refresh type and a broken cost pair end alike: there is no price, and the whole
    // refresh block is hidden.
    const auto cost = _curCfg->FreshType == PaidFreshType ? Price::Read(_curCfg->FreshCost) : std::nullopt;
    Show("Root_Refresh", cost.has_value());
    if (!cost) return;
    cost->ShowCoin(*GetUI<Image>("Image_Coin"));
    SetText("Text_Coin", cost->Text());
    // An exact balance is enough: 50 held at a cost of 50 keeps the button available.
    SetAvailable(GetUI<Button>("Button_Refresh"), ItemHandle::GetItemCount(cost->CoinId) >= cost->Amount);
}

void UIShopPanel::ShowGoods() {
    // The filter guards GoodsItem::OnInit, which dereferences the table row unchecked. Sorting by
    // id then keeps the cells in place whatever order the list arrives in.
    auto goods = Where(_curData->GoodsItemList, HasGoodsRow);
    std::ranges::stable_sort(goods, {}, &GoodsData::GoodsId);
    UIHandle::RefreshItemList(goods, _goodsItemList, GetUI<GoodsItem>("GoodsItem"));
    Show("Go_Empty", goods.empty());
}

void UIShopPanel::ShowTimeLeft() const {
    // Without an end time the pattern is left empty, so the countdown passed to Format has no
    // placeholder to fill.
    const std::string pattern = _curData->EndTime > 0 ? TextHandle::GetText(CountdownPattern(*_curCfg)) : "";
    SetText("Text_Time", Format(pattern, Util::GetDayTimeCountDown(_curData->EndTime)));
}

void UIShopPanel::OnClickRefresh() { GameClientManager::Instance().RefreshShopTab(CurStoreId()); }
