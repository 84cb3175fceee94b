/*
 * Feeds the shared quest screen with the daily tables and the requests that claim from them. A
 * claim changes nothing here by itself: the rows and the claim-all button are redrawn when
 * RefreshDayQuestProgress runs OnRefresh.
 */
#include "screens/service/quests/UIDayQuestPanel.h"

#include "data/config/QuestTables.h"
#include "data/progress/Waiting.h"
#include "data/quests/QuestManager.h"
#include "net/GameClientManager.h"

void UIDayQuestPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_GetAll", [] { GameClientManager::Instance().GetDayQuestAllReward(); });
}

void UIDayQuestPanel::OnOpen(const Args&) {
    Listen(EventKey::RefreshDayQuestProgress, &UIDayQuestPanel::OnRefresh);
    ScrollToFirstQuest();
}

void UIDayQuestPanel::OnRefresh(const Args&) {
    const QuestManager& quests = QuestManager::Instance();
    // The claimed state is asked for again at each refresh, so the screen holds no copy that could
    // go stale.
    ShowMilestones<DailyTaskMilestoneCfg>([&](int id) { return quests.IsDayProgressRewardIsGetted(id); },
                                          [](int id) { GameClientManager::Instance().GetDayQuestProgressReward(id); });
    ShowQuests<DailyTaskCfg>(quests.DayQuestList, [](int id) { GameClientManager::Instance().GetDayQuestReward(id); });
    SetCanGetAll(Waiting::DayReward());
}
