#pragma once

#include <memory>

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class GoodsItem;
class TabItem;
struct ShopData;
struct StoreCfg;

/// The shops, one to a tab. Once the shown one's time is up, it is asked for every second until a new stock comes.
class UIShopPanel : public UIPopupBase {
public:
    void Update(int deltaMs) override;

    /// 0 while there is no shop to show.
    int CurStoreId() const;

private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void SelectTab(int storeId);
    void RefreshShopTab(const Args& args);
    void ShowRefreshCost() const;
    void ShowGoods();
    void ShowTimeLeft() const;
    void OnClickRefresh();

    Rows<TabItem> _tabItemList;
    Rows<GoodsItem> _goodsItemList;
    std::shared_ptr<ShopData> _curData;
    const StoreCfg* _curCfg = nullptr;
    int _timeCount = 0;
};
