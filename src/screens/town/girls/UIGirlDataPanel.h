#pragma once

#include "screens/town/girls/GirlSheet.h"
#include "ui/base/UIPopupBase.h"

/// A read-only look at any girl, the player's or an opponent's. Argument: her BagItem.
class UIGirlDataPanel : public UIPopupBase {
private:
    void GetUIComponents() override { _sheet.Init(GetNode()); }
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnClickDetail();

    GirlSheet _sheet;
    BagItemPtr _item;
};
