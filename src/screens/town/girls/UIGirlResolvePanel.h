#pragma once

#include "screens/hero/team/UIMonsterIconItem.h"
#include "screens/town/girls/GirlSheet.h"
#include "ui/UIManager.h"
#include "ui/base/UIPanelBase.h"

class Dropdown;
class RewardItem;

/// Lists the girls, and dismantles the selected one.
class UIGirlResolvePanel : public UIPanelBase {
private:
    void GetUIComponents() override;
    void AddUIListeners() override;
    void OnOpen(const Args&) override;
    /// Lists the girls afresh and selects the first.
    void OnRefresh(const Args&) override;
    void SortGirlList(int sort);
    void Select(const BagItemPtr& girl);
    void MarkSelection() const;
    void RefreshMonsterGirlData();
    void OnClickReslove();

    GirlSheet _sheet;
    Handle<Dropdown> Dropdown_Sort;
    Items<UIMonsterIconItem> _iconItemList;
    Rows<RewardItem> _resolveItemList;
    BagItemList _girlItemList;
    BagItemPtr _curGirlBagItem;
};
