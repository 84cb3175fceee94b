#include <deque>

#include "data/progress/GuideManager.h"
#include "framework/SaveData.h"
#include "net/GameClientManager.h"
#include "screens/hero/level/UILvUpPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"

namespace {

/// A reward list that is in the bag already and only has to be shown.
struct GetItemListData {
    std::string arrayStr;
    std::string title;
};

struct Waiting {
    std::deque<GetItemListData> RewardLists;
    int PreLv = -1;  ///< Above 0 while a level-up waits.
    int CurLv = 0;
    bool Guide = false;
};

struct AfterPopupQueue : Singleton<AfterPopupQueue> {
    Waiting Things;
};

Waiting& Queue() { return AfterPopupQueue::Instance().Things; }

}  // namespace

void UIHandle::PushGetItemListData(std::string arrayStr, std::string title) {
    Queue().RewardLists.push_back({std::move(arrayStr), std::move(title)});
}

void UIHandle::ShowPlayerLvUp(int preLv, int curLv) {
    if (Queue().PreLv <= 0) Queue().PreLv = preLv;
    Queue().CurLv = curLv;
}

void UIHandle::ShowGuidePanel() { Queue().Guide = true; }

void UIHandle::ShowItemList() {
    Waiting& waiting = Queue();
    // An open screen drops new arguments, so a level gained while the popup shows waits for the next turn.
    const bool levelUpIsOpen = UIManager::Instance().GetPanel<UILvUpPanel>();
    if (!waiting.RewardLists.empty()) {
        const GetItemListData rewards = std::move(waiting.RewardLists.front());
        waiting.RewardLists.pop_front();
        GameClientManager::Instance().GetItemList(rewards.arrayStr, false, true, rewards.title);
    } else if (waiting.PreLv > 0 && !levelUpIsOpen) {
        UIManager::Instance().OpenPanel<UILvUpPanel>(false, E_PanelLayer::Middle, {waiting.PreLv, waiting.CurLv});
        waiting.PreLv = -1;
        SaveData::Instance().PreLv = waiting.CurLv;
        SaveData::Save();
    } else if (std::exchange(waiting.Guide, false)) {
        GuideManager::Instance().ExecuteGuideCfg();
    }
}

void UIHandle::ClearAfterPopupQueue() { Queue() = {}; }
