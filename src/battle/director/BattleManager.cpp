/*
 * Runs the fights on the strip as a loop of phases. FixedUpdate scrolls the enemies to their
 * slots, starts the battle, and then watches for its end; WinLogic and LoseLogic stop the fighters
 * and arrange what follows. A won wave leads to a request whose answer arrives through StartWave,
 * while a lost one is set up again behind the mask. Late answers and callbacks are sorted out by
 * two counters: _waveTicket rises when the strip is taken for another fight, _logouts when the
 * battle is disposed of.
 */
#include "battle/director/BattleManager.h"

#include <algorithm>
#include <utility>

#include "battle/director/BattleScreens.h"
#include "battle/fighters/Character.h"
#include "data/config/CfgHandle.h"
#include "data/config/GlobalConstData.h"
#include "data/config/StageTables.h"
#include "engine/core/Clock.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/GameManager.h"
#include "framework/SaveData.h"
#include "framework/audio/AudioManager.h"
#include "net/GameClientManager.h"

using enum BattleManager::E_ChallengeType;

void BattleManager::Init() {
    _isInited = true;
    _phase = Phase::Scrolling;
    ActionManager::Instance().AddListener(EventKey::RefreshSuitCount, this, &BattleManager::RefreshSuit);
}

void BattleManager::Dispose() {
    DestroyEnemys();
    _strip.Destroy();
    _isInited = false;
    // The two counters void what is already under way, a callback held by the mask and a wave
    // still to come; clearing the queue drops what has not reached the mask yet.
    ++_logouts;
    ++_waveTicket;
    _maskQueue.clear();
    ActionManager::Instance().RemoveListener(EventKey::RefreshSuitCount, this, &BattleManager::RefreshSuit);
}

bool BattleManager::IsCanChallengeBoss() const {
    // With Challenge at 5, the boss opens at the fifth cleared wave. During the boss fight itself
    // the answer is false.
    return _levelCfg && _clearCount >= _levelCfg->Challenge && CurChallengeType != ChapterBoss;
}

void BattleManager::ChangeScene(int targetChapter, int targetLevel) {
    // A challenge that is cut short must not be judged as a wave while the mask comes down.
    if (CurChallengeType != Normal) StopBattle();
    CurChallengeType = Normal;
    if (!_strip.Exists()) return EnterLevel(targetChapter, targetLevel);
    // An ordinary wave keeps fighting until the mask is black; EnterLevel then clears it away.
    BehindMask([=, this] { EnterLevel(targetChapter, targetLevel); });
}

void BattleManager::EnterLevel(int chapter, int level) {
    TakeStrip(Normal);
    _clearCount = 0;
    // Re-entering the current level keeps the strip and the music and just resets the progress.
    if (chapter != _chapter || level != _level || !_strip.Exists()) {
        _chapter = chapter;
        _level = level;
        _levelCfg = CfgHandle::GetLevelCfg(chapter, level);
        if (_levelCfg) _strip.Spawn(_levelCfg->Map);
        const SectionCfg* section = SectionCfg::GetDataById(chapter);
        if (section && !section->Music.empty())
            AudioManager::Instance().PlayAudio(section->Music, E_AudipClipType::Bgm, true);
    }
    BattleScreens::SetBattleProgress(_clearCount);
    BattleScreens::RefreshChapterAndLevel(chapter, level);
    BattleScreens::SetBossBattleState(false, true);
    // Comes after TakeStrip, because a ticket noted before it would already be out of date.
    RequestWave();
}

// Clears the strip for a new fight; waves that were asked for before are no longer wanted.
void BattleManager::TakeStrip(E_ChallengeType type) {
    DestroyEnemys();
    CurChallengeType = type;
    ++_waveTicket;
}

void BattleManager::RequestWave() { GameClientManager::Instance().SpawnMonster(_chapter, _level); }

void BattleManager::StartWave(int ticket, const std::vector<int>& monsterList) {
    // If ticket 4 was noted and a challenge has since raised _waveTicket to 5, the wave for 4 is
    // dropped and the challenge goes on undisturbed.
    if (ticket != _waveTicket) return;
    SpawnEnemy(monsterList);
    SpawnPlayer(GlobalConstData::PlayerPos);
    CurChallengeType = Normal;
    ActionManager::Instance().Invoke(EventKey::LevelBattleStart);
}

void BattleManager::FixedUpdate() {
    if (!_isInited) return;
    // Served before the check for None, because after a challenge the way back to the waves may be
    // waiting in this queue. The front leaves it once the mask has accepted it.
    if (!_maskQueue.empty() && TryBehindMask(_maskQueue.front())) _maskQueue.pop_front();
    if (CurChallengeType == None) return;
    if (_phase == Phase::Scrolling) {
        MoveScene();
    } else if (_phase == Phase::Fighting) {
        CheckBattleEnd();
    }
}

void BattleManager::MoveScene() {
    constexpr float ArrivalMargin = 0.1f;
    const float step = Clock::FixedStep * ScrollSpeed;
    _strip.Scroll(step);

    bool allArrived = !_enemyList.empty();
    for (const auto& [fighter, slot] : _enemyList) {
        const Vec2 position = fighter->Position() - Vec2(step, 0);
        // With a slot at x 3 and a step of 0.1, an enemy at 3.18 comes to 3.08, within the margin
        // of 3.1, and snaps to 3. On later steps it counts as arrived again and stays there until
        // the others catch up.
        const bool arrived = position.x <= slot.x + ArrivalMargin;
        fighter->SetPosition(arrived ? slot : position);
        allArrived &= arrived;
    }
    if (allArrived) StartBattle();
}

void BattleManager::StartBattle() {
    _phase = Phase::Fighting;
    // An opening passive can fell a fighter before its turn to start.
    for (const CharacterPtr& fighter : AllFighters()) {
        if (!fighter->IsDeath()) fighter->StartBattle();
    }
}

void BattleManager::StopBattle() {
    // Phase Over keeps CheckBattleEnd from judging the same fight twice.
    _phase = Phase::Over;
    for (const CharacterPtr& fighter : AllFighters()) fighter->EndBattle();
}

void BattleManager::CheckBattleEnd() {
    if (CurChallengeType == OtherPlayerGirls || CurChallengeType == Tower) {
        // The enemies are checked first, so if both sides fall in the same step the team wins. For
        // the lone hero below it is the reverse: his death is checked first and he loses.
        if (std::ranges::none_of(_enemyList, IsLiving, &Enemy::Fighter)) return WinLogic();
        if (!IsLiving(_player) && std::ranges::none_of(_atkTeam, IsLiving)) LoseLogic();
    } else if (_player) {
        // A hero alone has won when he finds nobody left to attack.
        if (_player->IsDeath()) return LoseLogic();
        if (!_player->Target()) WinLogic();
    }
}

void BattleManager::WinLogic() {
    StopBattle();
    if (CurChallengeType != Normal) return WinChallenge(std::exchange(CurChallengeType, None));

    TrySeizeMonsgerGirl();
    // Counted before the boss check, so that the wave just won can be the one that opens the boss.
    BattleScreens::SetBattleProgress(++_clearCount);
    if (IsCanChallengeBoss() && SaveData::Instance().IsAutoChallenge) return ChallengeChapterBoss(false);
    RequestWave();
    ActionManager::Instance().Invoke(EventKey::RefreshBossChallenge);
}

void BattleManager::LoseLogic() {
    StopBattle();
    const E_ChallengeType type = std::exchange(CurChallengeType, None);
    if (type != Normal) return LoseChallenge(type);
    AfterFight([this] {
        CurChallengeType = Normal;
        // The same monsters come back without a new request, and _clearCount keeps its value.
        SpawnEnemy(_curMonsterList);
        SpawnPlayer(GlobalConstData::PlayerPos);
    });
}

void BattleManager::TrySeizeMonsgerGirl() {
    if (!GameManager::Instance().Seize || GameManager::Instance().Capture() < 1) return;
    std::vector<int> crews;
    for (const int id : _curMonsterList) {
        const MonsterCfg* monster = MonsterCfg::GetDataById(id);
        if (monster && monster->CaptureCrew > 0) crews.push_back(monster->CaptureCrew);
    }
    if (!crews.empty()) GameClientManager::Instance().GetGirl(crews);
}

bool BattleManager::TryBehindMask(Action action) {
    return BattleScreens::BattleMask([this, logouts = _logouts, action = std::move(action)] {
        // Compared when the mask runs the callback, not when it is handed over, so a logout in
        // between silences it.
        if (logouts == _logouts) action();
    });
}

void BattleManager::BehindMask(Action action) {
    // While others wait, a new action goes to the back even if the mask is free, which keeps the
    // order. TryBehindMask gets a copy, so a refused action can still be queued.
    if (!_maskQueue.empty() || !TryBehindMask(action)) _maskQueue.push_back(std::move(action));
}

void BattleManager::AfterFight(Action action) {
    BehindMask([this, ticket = _waveTicket, action = std::move(action)] {
        if (ticket == _waveTicket) action();
    });
}
