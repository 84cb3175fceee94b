#pragma once

#include "screens/town/girls/GirlSheet.h"
#include "ui/base/UIPanelBase.h"

/// Announces a new girl. Argument: a BagItemList, of which it shows the first.
class UIGetGirlPanel : public UIPanelBase {
private:
    void GetUIComponents() override { _sheet.Init(GetNode()); }
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnClickDetail();

    GirlSheet _sheet;
    BagItemPtr _item;
};
