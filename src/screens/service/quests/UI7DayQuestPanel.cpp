/*
 * Runs the seven-day quests: a day's toggle picks the quests to list, and progress events refresh
 * milestones, locks, list and countdown together. Days count from 1 throughout, while the widget
 * lists count from 0. RefreshQuestList works on _day, so SelectDay stores the day first.
 */
#include "screens/service/quests/UI7DayQuestPanel.h"

#include <algorithm>

#include "data/config/QuestTables.h"
#include "data/progress/Waiting.h"
#include "data/quests/QuestManager.h"
#include "engine/widgets/Toggle.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"

void UI7DayQuestPanel::GetUIComponents() {
    _dayToggleList = GetUIList<Toggle>("Toggle_Day");
    _redPointList = GetUIObjects("RedPoint");
    DayLock = GetUIObjects("DayLock");
}

void UI7DayQuestPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_GetAll", [] { GameClientManager::Instance().GetNewPlayerQuestAllReward(); });
    for (int day = 1; day <= std::ssize(_dayToggleList); ++day) {
        _dayToggleList[day - 1]->OnValueChanged.Add(this, [this, day](bool isOn) {
            // The toggle that is switched off reports as well, and must not select its own day.
            if (isOn) SelectDay(day);
        });
    }
}

void UI7DayQuestPanel::OnOpen(const Args&) {
    // Set without notice, so that the first day is selected once, by the call below.
    _dayToggleList.at(0)->SetIsOnWithoutNotify(true);
    SelectDay(1);
    Listen(EventKey::Refresh7DayQuestProgress, &UI7DayQuestPanel::OnRefresh);
}

void UI7DayQuestPanel::OnRefresh(const Args&) {
    const QuestManager& quests = QuestManager::Instance();
    ShowMilestones<NewPlayerTaskMilestoneCfg>([&](int id) { return quests.IsNewPlayerProgressRewardIsGetted(id); },
                                              [](int id) { GameClientManager::Instance().Get7DayQuestProgressReward(id); });
    for (int day = 1; const Handle<Node>& lock : DayLock) {
        // With MaxDay 3, the locks of days 1 to 3 are hidden and later days stay locked, their
        // toggles not answering.
        const bool isOpen = day++ <= quests.MaxDay();
        lock->SetActive(!isOpen);
        lock->GetComponentInParent<Toggle>()->Interactable = isOpen;
    }
    RefreshQuestList();
    SetText("Text_ResidueTime", Util::GetDayTimeCountDown(quests.NewPlayerQuestEndTime));
}

// Only a choice of day scrolls the list; OnRefresh refills it without moving the player's place.
void UI7DayQuestPanel::SelectDay(int day) {
    _day = day;
    RefreshQuestList();
    ScrollToFirstQuest();
}

void UI7DayQuestPanel::RefreshQuestList() {
    ShowQuests<NewPlayerTaskCfg>(QuestManager::Instance().GetNewPlayerQusetList(_day),
                                 [](int id) { GameClientManager::Instance().GetNewPlayerQuestReward(id); });
    RefreshHint();
}

// The smaller of the two counts also keeps the index in range: with MaxDay 9 and 7 dots, the loop
// ends at index 6.
void UI7DayQuestPanel::RefreshHint() const {
    // Days beyond the last one with quests keep their dots as they are.
    const int days = std::min(QuestManager::Instance().MaxDay(), static_cast<int>(_redPointList.size()));
    for (int day = 1; day <= days; ++day) _redPointList[day - 1]->SetActive(Waiting::NewPlayerReward(day));
    // Looks at the quests of all days, not just the one shown, as the button claims them all.
    SetCanGetAll(std::ranges::any_of(QuestManager::Instance().GetTotalNewPlayerQuest(), &Quest::CanClaim));
}
