/*
 * Lists the notices as tabs and shows the chosen one. The list is copied at the opening, and a
 * tab's id is its index in that copy, so a later change to the shared list cannot shift the ids.
 */
#include "screens/service/notice/UINoticePanel.h"

#include "data/player/GameDataManager.h"
#include "engine/widgets/ScrollView.h"
#include "framework/SaveData.h"
#include "screens/service/shop/TabItem.h"

void UINoticePanel::OnOpen(const Args&) {
    _noticeDict = GameDataManager::Instance().NoticeList;
    std::vector<TabItem::Data> tabs;
    for (int id = 0; const NoticeData& notice : _noticeDict) tabs.push_back({notice.Time, id++, notice.Title});

    Show("Go_Empty", tabs.empty());
    Show("Root_Notice", !tabs.empty());
    TabItem::ShowTabs(tabs, _tabList, GetUI<TabItem>("TabItem"), [this](int id) { SelectTab(id); });
    GetUI<ScrollView>("Scroll_Tab")->ScrollToStart();
}

void UINoticePanel::SelectTab(int id) {
    const NoticeData& notice = _noticeDict.at(id);
    SetText("Text_Subject", notice.Title);
    SetText("Text_Content", notice.Content);
    GetUI<ScrollView>("Scroll_Content")->ScrollToStart();
    // Keyed by time and title, because the id is only a position in this list.
    SaveData::Instance().Read(notice.Time, notice.Title);
    ActionManager::Instance().Invoke(EventKey::ReadNotice);
}
