#pragma once

#include "data/config/Enums.h"
#include "screens/hero/team/UIMonsterIconItem.h"
#include "ui/UIManager.h"
#include "ui/base/UIPopupBase.h"

/// Puts a girl to work or takes her off. Arguments: the building type and the workplace, from 0.
class UIMonsterGirlSelectPanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnRefreshAllBuildData();

    /// Null chooses nobody.
    void SelectGirl(UIMonsterIconItem* item);
    void OnClickSelect();
    void OnClickUnSelect();

    Items<UIMonsterIconItem> _monsterGirlItemList;
    Handle<UIMonsterIconItem> _curItem;
    E_BuildingType _type = E_BuildingType::None;
    int _index = 0;
};
