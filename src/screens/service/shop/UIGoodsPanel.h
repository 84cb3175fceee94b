#pragma once

#include <memory>
#include <optional>

#include "screens/service/shop/Offer.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class RewardItem;
struct GoodsData;

/// Picks a count of one kind of goods and buys it. Argument: the GoodsData, which must be for sale.
class UIGoodsPanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnRefresh(const Args& args) override;
    void OnClickMin() { SelectCount(1); }
    void OnClickReduce() { SelectCount(_curCount - 1); }
    void OnClickAdd() { SelectCount(int64_t{_curCount} + 1); }
    void OnClickMax() { SelectCount(_maxCount); }
    /// Kept within 1 and the most that one purchase may take.
    void SelectCount(int64_t count);
    void OnClickBuy();
    void OfferTopUp();

    Rows<RewardItem> _rewardItemList;
    std::shared_ptr<GoodsData> _data;
    std::optional<Offer> _offer;
    int _curCount = 1;
    int _maxCount = 1;
};
