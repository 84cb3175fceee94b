#pragma once

#include "ui/base/UIPanelBase.h"
#include "ui/base/UISimpleItem.h"

class SimpleAttrItem;

/// The hero's main attributes before and after a level-up. Arguments: the previous and the new level.
class UILvUpPanel : public UIPanelBase {
private:
    void AddUIListeners() override { CloseOn({"Button_Bg"}, false); }
    void OnOpen(const Args& args) override;
    void OnClose() override;

    Rows<SimpleAttrItem> _attrItemList;
};
