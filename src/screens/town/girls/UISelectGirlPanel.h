#pragma once

#include "screens/town/girls/GirlSheet.h"
#include "ui/base/UIPanelBase.h"

/// One of the player's girls in detail, with arrows to the others. Argument: her BagItem.
class UISelectGirlPanel : public UIPanelBase {
private:
    void GetUIComponents() override { _sheet.Init(GetNode()); }
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void RefreshMonsterGirlData();
    /// Moves that many girls along the roster, round its ends.
    void Step(int offset);
    void OnClickLeftMonsterGirl() { Step(-1); }
    void OnClickRightMonsterGirl() { Step(1); }
    void OnClickMonsterLevelUp();
    void OnClickMonsterGrilEquip() { ClickGirlEquip(0); }
    /// Opens the equipment of a slot, counted from the weapon's.
    void ClickGirlEquip(int index) const;

    GirlSheet _sheet;
    BagItemList _girlItemList;
    BagItemPtr _curGirlBagItem;
};
