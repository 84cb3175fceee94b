/*
 * Runs the arena page: the player's division and power, up to three opponents, and the buttons to
 * fight, refresh, edit the team and collect rewards. GameDataManager holds what is shown, and
 * events redraw the parts that change while the page is enabled. One opponent at a time is
 * selected, and a fight starts against that one. A refresh sets a local waiting time that Update
 * counts down.
 */
#include "screens/hero/arena/UIGirlBattlePanel.h"

#include <algorithm>
#include <ranges>

#include "battle/director/BattleManager.h"
#include "data/config/GlobalConst.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Numbers.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "screens/hero/arena/ChallengePlayerItem.h"
#include "screens/hero/arena/Division.h"
#include "screens/hero/arena/UIDanRewardPanel.h"
#include "screens/hero/challenge/AttemptCounter.h"
#include "screens/hero/challenge/UISpecialBattlePanel.h"
#include "screens/hero/team/UITeamEditorPanel.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

namespace {

constexpr int OpponentsShown = 3;

// True for a division the player has reached at some time but not yet collected. With a best
// division of 3 and rewards 1 and 2 taken, 3 is waiting and 4 is not.
bool IsRewardWaiting(const MonsterGirlDivisionCfg* division) {
    const GameDataManager& role = GameDataManager::Instance();
    return division->Id <= role.PlayerMaxDanLv && !role.DanGettedRewardSet.contains(division->Id);
}

void OnClickTeamEditor() { UIManager::Instance().OpenPanel<UITeamEditorPanel>(false); }

void CloseArena() { UIManager::Instance().ClosePanel<UIGirlBattlePanel>(false); }

}  // namespace

void GirlBattlePanel::Describe(Fields& field) {
    field("danIcon", _danIcon);
    field("playerDan", _playerDan);
    field("expProgressImage", _expProgressImage);
    field("expProgressText", _expProgressText);
    field("playerPowerPoint", _playerPowerPoint);
    field("backBtn", _backBtn);
    field("challengeBtn", _challengeBtn);
    field("teamEditorBtn", _teamEditorBtn);
    field("refreshBtn", _refreshBtn);
    field("refreshTime", _refreshTime);
    field("rewardButton", _rewardButton);
    field("rewardHint", _rewardHint);
    field("attempts", _attempts);
    field("challengeItem", _challengeItem);
    field("emptyGo", _emptyGo);
}

void GirlBattlePanel::Awake() {
    _teamEditorBtn->OnClick.Add(this, OnClickTeamEditor);
    _challengeBtn->OnClick.Add(this, &GirlBattlePanel::OnClickGirlChallenge);
    _refreshBtn->OnClick.Add(this, &GirlBattlePanel::OnClickRefresh);
    _rewardButton->OnClick.Add(this, &GirlBattlePanel::OnClickReward);
    _backBtn->OnClick.Add(this, CloseArena);
}

// Draws the page from current data before listening, since changes made while it was disabled
// raised no redraw here.
void GirlBattlePanel::OnEnable() {
    const GameDataManager& role = GameDataManager::Instance();
    const int score = ShowDivision(role.PlayerDanLv, _danIcon, _playerDan);
    RefreshGirlTeamPowerPoint();
    _expProgressText->Text = Format("{0}/{1}", role.PlayerDanExp, score);
    _expProgressImage->FillAmount = Fraction(role.PlayerDanExp, score);
    RefreshGirlChallenge();
    ActionManager& events = ActionManager::Instance();
    events.AddListener(EventKey::RefreshGirlChallenge, this, &GirlBattlePanel::RefreshGirlChallenge);
    events.AddListener(EventKey::RefreshGirlTeamPowerPoint, this, &GirlBattlePanel::RefreshGirlTeamPowerPoint);
    _rewardHint->SetActive(std::ranges::any_of(MonsterGirlDivisionCfg::AllData(), IsRewardWaiting));
}

// Pairs with OnEnable: both listeners are registered under this object and go together, so
// enabling the page again does not register them twice.
void GirlBattlePanel::OnDisable() { ActionManager::Instance().RemoveListeners(this); }

void GirlBattlePanel::Update() {
    // _time is the moment from which a refresh is allowed. With _time at 1030, at 1010 there are
    // 20 left and the button is off; at 1030 left is 0, the text empties and the button comes on.
    const int64_t left = _time - Util::GetTimestamp();
    _refreshTime->Text = left > 0 ? Format(TextHandle::GetText("{0}后可刷新"), Util::GetTimeStr(left)) : "";
    // Compared first, so the button is touched just when its state has to change.
    if (_refreshBtn->Interactable != (left <= 0)) SetAvailable(_refreshBtn, left <= 0);
}

void GirlBattlePanel::RefreshGirlTeamPowerPoint() {
    _playerPowerPoint->Text = TextHandle::GetCountStr(GameDataManager::Instance().GirlTeamPowerPoint);
}

void GirlBattlePanel::RefreshGirlChallenge() {
    const GameDataManager& role = GameDataManager::Instance();
    const auto& opponents = role.GirlChallengeDataList;
    // Draws the counter and also tells whether an attempt is left; the fight button needs that and
    // an opponent.
    const bool hasAttempt = _attempts->Refresh(ArenaAttempts, role.GirlChallengeCount);
    SetAvailable(_challengeBtn, hasAttempt && !opponents.empty());
    _emptyGo->SetActive(opponents.empty());

    // A shorter list is shown whole, as take stops at its end.
    UIHandle::RefreshItemList(opponents | std::views::take(OpponentsShown), _challengeItemList, _challengeItem);
    for (const auto& row : _challengeItemList) row->RegistClickEvent(std::bind_front(&GirlBattlePanel::SelectOtherPlayerItem, this));
    // The first opponent is selected after each redraw, because the old selection may now show
    // someone else. The empty case is tested first, as there is no row 0 to rely on then.
    MoveSelection(_curChallengeItem, opponents.empty() ? nullptr : _challengeItemList[0].Get());
}

void GirlBattlePanel::SelectOtherPlayerItem(ChallengePlayerItem& item) { MoveSelection(_curChallengeItem, &item); }

void GirlBattlePanel::OnClickGirlChallenge() {
    // One filled slot is enough to fight at once: a team of "", "a7", "" goes straight to
    // Challenge. With no girl set, or no slots at all, the team editor opens and gets Challenge as
    // its callback.
    if (!std::ranges::all_of(GameDataManager::Instance().TeamAtk, &std::string::empty)) return Challenge();
    UIManager::Instance().OpenPanel<UITeamEditorPanel>(false, E_PanelLayer::Bottom, {[this] { Challenge(); }});
}

void GirlBattlePanel::Challenge() {
    // The team editor's callback also ends up here, and by then a redraw may have left no opponent
    // selected.
    if (!_curChallengeItem) return;
    // The opponent's data is read before the arena closes, since it comes from a row of this
    // panel.
    BattleManager::Instance().ChallengeOtherPlayer(_curChallengeItem->Data());
    CloseArena();
    UISpecialBattlePanel::LeaveForFight();
}

void GirlBattlePanel::OnClickReward() {
    // The hint doubles as the button's state: while it shows, a click collects the rewards, and
    // otherwise a click opens the list of divisions.
    if (_rewardHint->IsActive()) {
        GameClientManager::Instance().GetAllDanReward();
        // Hidden without waiting for the answer, so the next click opens the list. OnEnable works
        // the hint out again from the stored data.
        _rewardHint->SetActive(false);
    } else {
        UIManager::Instance().OpenPanel<UIDanRewardPanel>(true, E_PanelLayer::Middle);
    }
}

void GirlBattlePanel::OnClickRefresh() {
    const int64_t now = Util::GetTimestamp();
    // The button's look is updated in Update, so the time is checked here again for a click that
    // comes before that.
    if (now < _time) return;
    // Set before the request goes out, so a second click is refused while the answer is still on
    // its way. The new opponents arrive through the RefreshGirlChallenge event.
    _time = now + GlobalConst::Int("MonsterGirlBattleEnemyFreshTime");
    GameClientManager::Instance().UpdateGirlChallenge();
}
