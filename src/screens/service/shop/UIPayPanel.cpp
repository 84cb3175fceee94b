/*
 * Lists the payment products of one type and starts the platform's payment for the one that is
 * tapped. The panel filters the table and binds one row to each PayItem. The item draws its first
 * product and first bonus from that row, and keeps the pointer for the tap.
 */
#include "screens/service/shop/UIPayPanel.h"

#include "data/config/CfgHandle.h"
#include "data/config/ItemTables.h"
#include "data/config/ShopTables.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "net/SDKManager.h"
#include "ui/UIHandle.h"
#include "ui/items/ItemPicture.h"

namespace {

bool IsTopUp(const PaymentCfg* product) { return product->Type == 1; }

// Only the first text counts. An empty list, or a text that does not parse, gives a null item and
// 0. An id without an item row also gives null but keeps its count, so the pointer must be tested
// apart from the number.
std::pair<const ItemCfg*, int64_t> FirstItemOf(const std::vector<std::string>& texts) {
    const auto amount = texts.empty() ? std::nullopt : CfgHandle::ParseItem(texts.front());
    if (!amount) return {nullptr, 0};
    return {ItemCfg::GetDataById(amount->Id), amount->Count};
}

}  // namespace

void PayItem::Describe(Fields& field) {
    field("clickBtn", _clickBtn);
    field("iconImage", _iconImage);
    field("priceText", _priceText);
    field("countText", _countText);
    field("extendImage", _extendImage);
    field("extendCountText", _extendCountText);
}

void PayItem::Awake() { _clickBtn->OnClick.Add(this, &PayItem::OnClickButton); }

void PayItem::OnInit(const Data& cfg) {
    // The pointer is kept and not a copy, so the table row must outlive the item.
    _cfg = cfg;
    UIHandle::LoadSprite(_iconImage, cfg->Icon);
    _priceText->Text = Format("￥{0}", cfg->Price);
    const auto [product, count] = FirstItemOf(cfg->Product);
    // Without an item row the count stands alone, with no name after it.
    _countText->Text = Format("{0}{1}", count, product ? TextHandle::GetText(product->Name) : "");
    const auto [bonus, bonusCount] = FirstItemOf(cfg->FistBuyProduct);
    ShowItemPicture(bonus, _extendImage);
    _extendCountText->Text = std::to_string(bonusCount);
}

// One unit for each tap; UIGoodsPanel passes its chosen count to the same call.
void PayItem::OnClickButton() const { SDKManager::Instance().Pay(_cfg->Id, 1); }

void UIPayPanel::OnOpen(const Args&) {
    UIHandle::RefreshItemList(Where(PaymentCfg::AllData(), IsTopUp), _itemList, GetUI<PayItem>("PayItem"));
}
