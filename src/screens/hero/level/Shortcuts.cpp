// The level screen's buttons that lead to the service screens, and the gates that reveal them.

#include "data/player/GameDataManager.h"
#include "data/progress/UnlockManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Lists.h"
#include "engine/widgets/Button.h"
#include "framework/SaveData.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/hero/level/UILevelPanel.h"
#include "screens/service/quests/UI7DayQuestPanel.h"
#include "screens/service/bag/UIBagPanel.h"
#include "screens/service/quests/UIDayQuestPanel.h"
#include "screens/service/mail/UIMailPanel.h"
#include "screens/service/notice/UINoticePanel.h"
#include "screens/service/settings/UISettingPanel.h"
#include "screens/service/shop/UIShopPanel.h"
#include "screens/service/signin/UISignInPanel.h"

namespace {

template <class Service>
void OpenService() {
    UIManager::Instance().OpenPanel<Service>(true, E_PanelLayer::Middle);
}

// Has the signature of a reply handler, so a request can take it as its callback and the screen
// opens only after the reply has come.
template <class Service>
void OpenAfterReply(const std::string&) {
    OpenService<Service>();
}

// A list already held opens at once; an empty one is fetched first.
void OnClickDayQuest() {
    if (!QuestManager::Instance().DayQuestList.empty()) return OpenService<UIDayQuestPanel>();
    GameClientManager::Instance().RequestDayQuestList(OpenAfterReply<UIDayQuestPanel>);
}

// The list is fetched again only when there is unread mail; without any, the screen opens on what
// is already held.
void OnClickMail() {
    if (!GameDataManager::Instance().HasUnReadMail()) return OpenService<UIMailPanel>();
    GameClientManager::Instance().RequestMailList(OpenAfterReply<UIMailPanel>);
}

/// An event that runs for a limited time, and whose shortcut shows only while it does.
struct TimedEvent {
    E_FunctionType Gate;
    const char* Shortcut;
    void (*Open)();
    // Points to the member instead of holding a value, so each check reads the end time that the
    // manager has now.
    int64_t QuestManager::*EndTime;
    bool (*HasData)();
    void (*Request)(ReplyHandler);

    // The end time itself counts as ended: with an end time of 1000 the event runs at 999 and is
    // over at 1000.
    bool HasEnded() const { return Util::GetTimestamp() >= QuestManager::Instance().*EndTime; }
    bool IsRunning() const { return HasData() && !HasEnded(); }
};

constexpr TimedEvent TimedEvents[] = {
    {E_FunctionType::NewPlayerQuest, "Button_7DayQuest", OpenService<UI7DayQuestPanel>, &QuestManager::NewPlayerQuestEndTime,
     [] { return !QuestManager::Instance().NewPlayerQuestDict.empty(); },
     [](ReplyHandler then) { GameClientManager::Instance().RequestNewPlayerQuestList(std::move(then)); }},
    {E_FunctionType::SignIn, "Button_7DaySign", OpenService<UISignInPanel>, &QuestManager::SignInEndTime,
     [] { return !QuestManager::Instance().SignInDataList.empty(); },
     [](ReplyHandler then) { GameClientManager::Instance().RequestSignInData(std::move(then)); }},
};

// PassGate gives JustOpened on the call that adds a gate to the seen list; the next call finds it
// there and gives Open. That lets the caller tell a first opening from later refreshes.
enum class GateState { Closed, JustOpened, Open };

/// A gate that has been seen open once stays so.
GateState PassGate(E_FunctionType gate) {
    std::vector<E_FunctionType>& seen = SaveData::Instance().UnlockFunctionTypeList;
    if (Contains(seen, gate)) return GateState::Open;
    if (!UnlockManager::Instance().IsUnlock(gate)) return GateState::Closed;
    seen.push_back(gate);
    return GateState::JustOpened;
}

}  // namespace

void UILevelPanel::AddShortcutListeners() {
    OnClick("Button_Bag", OpenService<UIBagPanel>);
    OnClick("Button_Notice", OpenService<UINoticePanel>);
    OnClick("Button_Setting", OpenService<UISettingPanel>);
    OnClick("Button_Shop", [] { GameClientManager::Instance().RefreshShop(OpenAfterReply<UIShopPanel>); });
    OnClick("Button_DayQuest", OnClickDayQuest);
    OnClick("Button_Mail", OnClickMail);
    for (const TimedEvent& event : TimedEvents) {
        // An event can end while the screen is up, so the time is checked at the tap, and a late
        // tap hides the button. The captured reference stays valid because TimedEvents has static
        // storage.
        OnClick(event.Shortcut, [this, &event] { event.HasEnded() ? Show(event.Shortcut, false) : event.Open(); });
    }
}

void UILevelPanel::RefreshLockBtnState() {
    // Seize follows UnlockManager directly and is not remembered as seen, unlike the gates that go
    // through PassGate.
    const bool canSeize = UnlockManager::Instance().IsUnlock(E_FunctionType::Seize);
    Show("Lock_Seize", !canSeize);
    GetUI<Button>("Button_Seize")->SetEnabled(canSeize);
    Show("Button_DayQuest", PassGate(E_FunctionType::DayQuest) != GateState::Closed);

    for (const TimedEvent& event : TimedEvents) {
        const GateState gate = PassGate(event.Gate);
        Show(event.Shortcut, gate != GateState::Closed && event.IsRunning());
        // Only a first opening asks for data. Later refreshes get Open from PassGate, so they do
        // not send the request again while the reply is on its way.
        if (gate == GateState::JustOpened && !event.HasData())
            event.Request([this, &event](const std::string&) { Show(event.Shortcut, event.IsRunning()); });
    }
}
