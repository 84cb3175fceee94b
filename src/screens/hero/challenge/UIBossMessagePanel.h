#pragma once

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class ShowSkillItem;
class SimpleAttrItem;

/// A day boss's story, skills and stats. Argument: its BossBattleCfg row.
class UIBossMessagePanel : public UIPopupBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args& args) override;

    Rows<ShowSkillItem> _skillItemList;
    Rows<SimpleAttrItem> _attrItemList;
};
