// The chapter boss, the daily boss, the arena and the tower: how each starts, ends and is reported.

#include <utility>
#include <vector>

#include "battle/buffs/BuffHandle.h"
#include "battle/director/BattleManager.h"
#include "battle/director/BattleScreens.h"
#include "data/config/CfgHandle.h"
#include "data/config/ChallengeTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/StageTables.h"
#include "data/player/GameDataManager.h"
#include "data/player/PlayerData.h"
#include "data/progress/GuideManager.h"
#include "framework/ActionManager.h"
#include "framework/AdvDebug.h"
#include "framework/EventKey.h"
#include "framework/SaveData.h"
#include "net/GameClientManager.h"

using enum BattleManager::E_ChallengeType;

// Returns whether the challenge was accepted, which does not mean that it has begun: the strip is
// taken and filled when the mask runs the callback. A refused challenge is dropped rather than
// queued, and it is refused as well while earlier actions wait for the mask.
bool BattleManager::BeginChallenge(E_ChallengeType type, Action spawn) {
    return _maskQueue.empty() && TryBehindMask([this, type, spawn = std::move(spawn)] {
        TakeStrip(type);
        spawn();
    });
}

void BattleManager::ChallengeChapterBoss(bool useMask) {
    if (!_levelCfg || _clearCount < _levelCfg->Challenge) return AdvDebug::Error("未满足挑战条件");
    if (useMask) {
        BeginChallenge(ChapterBoss, [this] { SpawnChapterBoss(); });
    } else {
        // WinLogic comes this way for the automatic challenge, and the boss replaces the beaten
        // wave within the same step.
        TakeStrip(ChapterBoss);
        SpawnChapterBoss();
    }
}

void BattleManager::SpawnChapterBoss() {
    // Relies on ChallengeChapterBoss having found _levelCfg set.
    const GameLevelCfg& cfg = *_levelCfg;
    SpawnBossGroup(cfg.Boss, cfg.BossLevel, cfg.BOSSAttributeSet, cfg.Boss2, cfg.BossLevel2, cfg.BOSSAttributeSet2);
    SpawnPlayer(GlobalConstData::PlayerPos);
    ActionManager::Instance().Invoke(EventKey::RefreshBossChallenge);
}

void BattleManager::ChallengeDayBoss(const BossBattleCfg& cfg) {
    // The row is captured by reference and read when the mask is black, so it must stay in memory
    // until then.
    const bool accepted = BeginChallenge(DayBoss, [this, &cfg] {
        _bossBattleId = cfg.Id;
        SpawnBossGroup(cfg.BossId, cfg.BossLevel, cfg.BossAttr, cfg.Boss2, cfg.BossLevel2, cfg.BOSSAttributeSet2);
        SpawnPlayer(GlobalConstData::PlayerPos);
    });
    if (accepted) BattleScreens::SetBossBattleState(true, true);
}

void BattleManager::ChallengeOtherPlayer(std::shared_ptr<const PlayerData> data) {
    if (!data) return;
    BeginChallenge(OtherPlayerGirls, [this, data] {
        // Kept for the end of the fight, when the result is reported under this opponent's RoleId.
        _curChallengeData = data;
        SpawnOwnGirls(GameDataManager::Instance().TeamAtk, GlobalConstData::BodyPos);
        SpawnOpposingGirls(*data);
        BattleScreens::SetBossBattleState(true, false);
    });
}

void BattleManager::ChallengeTower(int towerId, int towerLayer) {
    const bool accepted = BeginChallenge(Tower, [=, this] {
        _towerId = towerId;
        _towerLayer = towerLayer;
        SpawnTowerFight();
        BattleScreens::SetBossBattleState(true, true);
    });
    // The tab changes for an accepted challenge alone, so a refused one leaves the player on the
    // current screen.
    if (accepted) BattleScreens::SelectLevelTab();
}

void BattleManager::SpawnTowerFight() {
    if (const TowerCfg* cfg = CfgHandle::GetTowerCfg(_towerId, _towerLayer)) {
        SpawnBossGroup(cfg->BossId, cfg->BossLevel, cfg->BossAttr, cfg->Boss2, cfg->BossLevel2, cfg->BOSSAttributeSet2);
    }
    SpawnPlayer(GlobalConstData::BodyPos[0]);
    // The tower's buffs go on the hero before the girls exist, then on each girl.
    const TowerInfoCfg* tower = TowerInfoCfg::GetDataById(_towerId);
    const std::vector<int> buffIds = tower ? tower->Buff : std::vector<int>();
    for (const int buffId : buffIds) BuffHandle::MountBuff(buffId, E_CharacterType::Hero, _player);
    // The hero stands on BodyPos[0], so the girls get the places from index 1 on.
    SpawnOwnGirls(GameDataManager::Instance().TowerTeamAtk, std::span(GlobalConstData::BodyPos).subspan(1));
    for (const int buffId : buffIds) {
        for (const CharacterPtr& girl : _atkTeam) BuffHandle::MountBuff(buffId, E_CharacterType::Hero, girl);
    }
}

void BattleManager::StopDayBossBattle() {
    if (!IsFighting(DayBoss)) return;
    StopBattle();
    // CurChallengeType stays DayBoss here, unlike in LoseLogic. The phase set by StopBattle is
    // what makes a second call do nothing.
    LoseChallenge(DayBoss);
}

void BattleManager::StopChallengeOtherPlayerBattle() {
    if (IsFighting(OtherPlayerGirls)) LoseLogic();
}

void BattleManager::StopChallengeTower() {
    if (IsFighting(Tower)) LoseLogic();
}

// The type comes as an argument because WinLogic has already set CurChallengeType to None.
void BattleManager::WinChallenge(E_ChallengeType type) {
    GameClientManager& server = GameClientManager::Instance();
    if (type == ChapterBoss) {
        // The reply names the next level, and that brings the next wave.
        SaveData::Save();
        server.BattleWin(_chapter, _level);
        GuideManager::Instance().TriggerGuide(E_GuideTriggerType::LevelClear, _chapter, _level);
        return;
    }
    if (type == DayBoss) server.DayBossWin(_bossBattleId);
    if (type == OtherPlayerGirls) server.ChallengeOtherPlayerEnd(_curChallengeData->RoleId, true);
    if (type == Tower) server.TowerBattleWin(_towerId, _towerLayer);
    // The result has been sent by now. What waits for the mask is the way back, and it is skipped
    // if another fight takes the strip first.
    AfterFight([this] { ReturnToWaves(); });
}

void BattleManager::LoseChallenge(E_ChallengeType type) {
    // The defeat counts even if another fight has taken the strip by the time the mask is down.
    BehindMask([this, type, opponent = _curChallengeData, ticket = _waveTicket] {
        if (type == ChapterBoss) {
            // _clearCount still meets the boss's condition, so with the flag left on, the next
            // wave won would lead straight back to the boss.
            SaveData::Instance().IsAutoChallenge = false;
            SaveData::Save();
        }
        if (type == OtherPlayerGirls) GameClientManager::Instance().ChallengeOtherPlayerEnd(opponent->RoleId, false);
        // From here on the strip must still belong to the lost fight. An unchanged ticket also
        // means that _towerId and _towerLayer are still those of that fight.
        if (ticket != _waveTicket) return;
        ReturnToWaves();
        if (type == Tower) BattleScreens::ShowTowerDefeat(_towerId, _towerLayer);
    });
}

void BattleManager::ReturnToWaves() {
    DestroyGirlTeam();
    // The waves resume when the answer reaches StartWave, which sets CurChallengeType back to
    // Normal.
    RequestWave();
    BattleScreens::SetBossBattleState(false, true);
    ActionManager::Instance().Invoke(EventKey::RefreshBossChallenge);
}
