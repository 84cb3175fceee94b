#pragma once

#include <vector>

#include "data/player/NoticeData.h"
#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class TabItem;

/// The game's notices, one to a tab. Showing one marks it read.
class UINoticePanel : public UIPopupBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BG", "Button_Close"}); }
    void OnOpen(const Args& args) override;
    void SelectTab(int id);

    Rows<TabItem> _tabList;
    /// By tab id, as they stood at the opening.
    std::vector<NoticeData> _noticeDict;
};
