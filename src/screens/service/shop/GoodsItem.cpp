/*
 * Draws one goods cell and keeps its countdown running. OnInit binds the data, finds the table row
 * and fills the widgets through a temporary Offer. Update then ticks once a second for goods with
 * an end time, and past that time each tick also requests the shop again. A tap on buy only opens
 * UIGoodsPanel, which shares the same data object.
 */
#include "screens/service/shop/GoodsItem.h"

#include "data/config/ShopTables.h"
#include "data/player/ShopData.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/service/shop/Offer.h"
#include "screens/service/shop/UIGoodsPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"

void GoodsItem::Describe(Fields& field) {
    field("nameText", _nameText);
    field("timeText", _timeText);
    field("discountImage", _discountImage);
    field("discountText", _discountText);
    field("frameImage", _frameImage);
    field("iconImage", _iconImage);
    field("countText", _countText);
    field("buyButton", _buyButton);
    field("preRoot", _preRoot);
    field("coinPreText", _coinPreText);
    field("coinPreImage", _coinPreImage);
    field("coinRoot", _coinRoot);
    field("coinText", _coinText);
    field("coinImage", _coinImage);
    field("limitRoot", _limitRoot);
    field("limitText", _limitText);
    field("nullRoot", _nullRoot);
}

void GoodsItem::Awake() { _buyButton->OnClick.Add(this, &GoodsItem::OnClickBuy); }

void GoodsItem::Update() {
    // There is no data before the first OnInit, and an EndTime of 0 or less means that the goods
    // have no time limit.
    if (!_data || _data->EndTime <= 0) return;
    _timeCount += Clock::DeltaTime();
    if (_timeCount < 1) return;
    // Subtracting keeps the remainder, where a reset to 0 would make the ticks drift: 1.02 leaves
    // 0.02 for the next second.
    _timeCount -= 1;
    if (Util::GetTimestamp() >= _data->EndTime) GameClientManager::Instance().RequestShopTab(_data->TagId);
    RefreshTime();
}

void GoodsItem::OnInit(const Data& data) {
    _data = data;
    _goodsCfg = GoodsCfg::GetDataById(data->GoodsId);
    const Offer offer(*_goodsCfg);
    _nameText->Text = TextHandle::GetText(_goodsCfg->Name);
    offer.ShowPicture(*_iconImage, *_frameImage);
    _countText->Text = std::to_string(_goodsCfg->ItemNum);
    ShowPrices(offer);

    _discountImage->SetActive(!_goodsCfg->TagImage.empty());
    UIHandle::LoadSprite(_discountImage, _goodsCfg->TagImage);
    _discountText->Text = TextHandle::GetText(_goodsCfg->TagTxt);

    // A limit of 5 with 3 bought leaves 2 and shows "2/5". For unlimited goods the result has no
    // meaning, so the sold-out test asks IsLimited first and the limit's root is hidden.
    const int64_t left = int64_t{_goodsCfg->LimitNum} - data->BuyCount;
    const bool isSoldOut = offer.IsLimited() && left <= 0;
    _limitRoot->SetActive(offer.IsLimited());
    _limitText->Text = Format("{0}/{1}", left, _goodsCfg->LimitNum);
    _nullRoot->SetActive(isSoldOut);
    // CanBeBought has to be part of this, because UIGoodsPanel::OnOpen throws for goods without an
    // item row or a valid price.
    _buyButton->Interactable = !isSoldOut && offer.CanBeBought();
    RefreshTime();
}

// The former and the current price share one routine. A missing price hides its root and returns
// before the coin and the text are touched, so neither may be read as current while hidden.
void GoodsItem::ShowPrices(const Offer& offer) const {
    const auto show = [](const std::optional<Price>& price, Node& root, Image& coin, Label& amount) {
        root.SetActive(price.has_value());
        if (!price) return;
        price->ShowCoin(coin);
        amount.Text = price->Text();
    };
    show(offer.FormerCost, *_preRoot, *_coinPreImage, *_coinPreText);
    show(offer.Cost, *_coinRoot, *_coinImage, *_coinText);
}

void GoodsItem::RefreshTime() const {
    // Goods with a CloseTime in their row count down to closing, the others to a refresh. Without
    // an end time the text is blank.
    const std::string pattern = TextHandle::GetText(_goodsCfg->CloseTime.empty() ? "{0}后刷新" : "{0}后关闭");
    _timeText->Text = _data->EndTime > 0 ? Format(pattern, Util::GetDayTimeCountDown(_data->EndTime)) : "";
}

void GoodsItem::OnClickBuy() const { UIManager::Instance().OpenPanel<UIGoodsPanel>(true, E_PanelLayer::Middle, {_data}); }
