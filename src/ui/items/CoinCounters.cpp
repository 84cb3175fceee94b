/*
 * Keeps currency labels up to date. The base class subscribes to the currency event while enabled
 * and calls the virtual Refresh, in which each counter writes its own labels. Pictures and the
 * click listener are set up once, in Start.
 */
#include "ui/items/CoinCounters.h"

#include <string>

#include "data/config/ItemTables.h"
#include "data/items/ItemHandle.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/ActionManager.h"
#include "framework/GameManager.h"
#include "ui/TipHandle.h"
#include "ui/items/ItemPicture.h"

void CoinCounter::OnEnable() {
    ActionManager::Instance().AddListener(EventKey::RefreshCurrency, this, &CoinCounter::Refresh);
    // Changes made while the counter was disabled went unheard, so it reads the balance at once.
    Refresh();
}

void CoinCounter::OnDisable() { ActionManager::Instance().RemoveListeners(this); }

void CoinItem::Describe(Fields& field) {
    field("itemId", _itemId);
    field("coinImage", _coinImage);
    field("countText", _countText);
}

void CoinItem::Start() { ShowItemPicture(ItemCfg::GetDataById(_itemId), _coinImage); }

void CoinItem::Refresh() { _countText->Text = std::to_string(ItemHandle::GetItemCount(_itemId)); }

void TopCoin::Describe(Fields& field) {
    field("diamondBtn", _diamondBtn);
    field("goldText", _goldText);
    field("diamondText", _diamondText);
    field("extendCoinGo", _extendCoinGo);
    field("extendIcon", _extendIcon);
    field("extendText", _extendText);
}

// Refresh does not touch this slot, so its number stays as it was until the next call.
void TopCoin::SetExtendCoin(int itemId) {
    if (!_extendCoinGo) return;
    _extendCoinGo->SetActive(itemId > 0);
    if (itemId <= 0) return;
    ShowItemPicture(ItemCfg::GetDataById(itemId), _extendIcon);
    _extendText->Text = std::to_string(ItemHandle::GetItemCount(itemId));
}

void TopCoin::OnEnable() {
    // Each enabling hides the extra slot again, so a screen must call SetExtendCoin after this
    // node is enabled, not before.
    SetExtendCoin(-1);
    CoinCounter::OnEnable();
}

void TopCoin::Start() {
    if (_diamondBtn) _diamondBtn->OnClick.Add(this, [] { TipHandle::ShowSmallTip("测试阶段暂不开放"); });
}

void TopCoin::Refresh() {
    _goldText->Text = std::to_string(GameManager::Instance().Gold());
    _diamondText->Text = std::to_string(GameManager::Instance().Diamond());
}
