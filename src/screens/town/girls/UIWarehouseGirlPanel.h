#pragma once

#include "data/items/BagItem.h"
#include "screens/hero/team/UIMonsterIconItem.h"
#include "ui/UIManager.h"
#include "ui/base/UIPanelBase.h"

/// The roster: every girl that the player owns, and the offer of room for more.
class UIWarehouseGirlPanel : public UIPanelBase {
public:
    void RefreshGirlWarehouseSize() const;

private:
    void AddUIListeners() override;
    void OnOpen(const Args&) override;
    void RefreshGirlList();

    BagItemList _girlItemList;
    Items<UIMonsterIconItem> _monsterGirlItemList;
};
