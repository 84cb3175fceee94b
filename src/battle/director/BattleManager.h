#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/attributes/AttributeContainer.h"
#include "battle/director/SceneStrip.h"
#include "data/items/BagItem.h"
#include "engine/core/Action.h"
#include "engine/core/OrderedMap.h"
#include "framework/MonoSingleton.h"

struct BossBattleCfg;
struct GameLevelCfg;
struct PlayerData;

// The director of the battle strip. It runs the endless waves (BattleManager.cpp) and the four challenges
// (Challenges.cpp), puts their fighters on the strip (Spawning.cpp), and builds the stat sheets and power ratings that
// the screens show as well (StatSheets.cpp, PowerRating.cpp).
class BattleManager : public MonoSingleton<BattleManager> {
public:
    // None: a fight is over and the next wave has not come yet.
    enum class E_ChallengeType { None, Normal, ChapterBoss, DayBoss, OtherPlayerGirls, Tower };

    void Init();
    void Dispose();
    // Moves the strip to a level and asks for its first wave.
    void ChangeScene(int targetChapter, int targetLevel);

    // Note it when asking for a wave, and hand it back with the wave: one that has been overtaken is dropped.
    int WaveTicket() const { return _waveTicket; }
    void StartWave(int ticket, const std::vector<int>& monsterList);
    void SpawnEnemy(std::vector<int> monsterList);
    void SpawnPlayer(Vec2 position);

    // A challenge does not start while the battle mask is showing, and a Stop ends only a running fight of its kind.
    void ChallengeChapterBoss(bool useMask);
    void ChallengeDayBoss(const BossBattleCfg& cfg);
    void ChallengeOtherPlayer(std::shared_ptr<const PlayerData> data);
    void ChallengeTower(int towerId, int towerLayer);
    void StopDayBossBattle();
    void StopChallengeOtherPlayerBattle();
    void StopChallengeTower();

    // Null between fights and in the arena.
    const CharacterPtr& Player() const { return _player; }
    bool IsCanChallengeBoss() const;
    bool IsDayBoss() const { return CurChallengeType == E_ChallengeType::DayBoss; }
    bool IsGirlChallenge() const { return CurChallengeType == E_ChallengeType::OtherPlayerGirls; }

    static AttributeContainer GetAttrByAttrSetId(int id, int lv);
    // Null entries of an equipment list are skipped.
    static AttributeContainer GetGirlAttrContainer(int girlId, int lv, const BagItemList& equipList,
                                                   const std::vector<int>& talentList);
    AttributeContainer GetPlayerAttrContainer(int lv) const;
    std::vector<const SkillCfg*> GetPlayerSkillList() const;
    // How many pieces of the suit the hero wore at the last recount.
    int GetSuitCount(int suitId) const { return _suitCountDict.GetOr(suitId); }

    static std::int64_t GetPowerPointByAttr(const AttributeContainer& attr);
    // An own girl with what she wears, or any girl with the given equipment.
    static std::int64_t GetGirlPowerPoint(const BagItem& item);
    static std::int64_t GetGirlPowerPoint(const BagItem& item, const BagItemList& equipList);

    E_ChallengeType CurChallengeType = E_ChallengeType::Normal;
    float ScrollSpeed = 5;  // World units a second.

private:
    enum class Phase { Scrolling, Fighting, Over };

    struct Enemy {
        CharacterPtr Fighter;
        Vec2 Slot;
    };

    void FixedUpdate() override;
    void EnterLevel(int chapter, int level);
    void TakeStrip(E_ChallengeType type);
    void RequestWave();
    void MoveScene();
    void StartBattle();
    void StopBattle();
    void CheckBattleEnd();
    void WinLogic();
    void LoseLogic();
    void TrySeizeMonsgerGirl();

    // False when the mask is taken; the action is then dropped.
    bool TryBehindMask(Action action);
    // Waits its turn for the mask.
    void BehindMask(Action action);
    // The same, unless another fight has taken the strip by then.
    void AfterFight(Action action);

    bool BeginChallenge(E_ChallengeType type, Action spawn);
    bool IsFighting(E_ChallengeType type) const { return CurChallengeType == type && _phase != Phase::Over; }
    void SpawnChapterBoss();
    void SpawnTowerFight();
    void WinChallenge(E_ChallengeType type);
    void LoseChallenge(E_ChallengeType type);
    void ReturnToWaves();

    void DestroyEnemys();
    void DestroyGirlTeam();
    void SpawnMonster(std::size_t slot, int monsterId, int attrSetId, int lv);
    void SpawnBossGroup(int bossId, int bossLv, int bossAttr, const std::vector<int>& boss2Id, int boss2Lv,
                        const std::vector<int>& boss2Attr);
    void SpawnOwnGirls(std::span<const std::string> team, std::span<const Vec2> places);
    void SpawnOpposingGirls(const PlayerData& opponent);
    // The hero, the own girls, then the enemies.
    CharacterList AllFighters() const;

    void RefreshSuit();

    bool _isInited = false;
    int _logouts = 0;  // A logout voids the callbacks that the mask holds.
    int _waveTicket = 0;
    std::deque<Action> _maskQueue;

    SceneStrip _strip;
    int _chapter = 0;
    int _level = 0;
    const GameLevelCfg* _levelCfg = nullptr;
    int _clearCount = 0;

    Phase _phase = Phase::Scrolling;
    CharacterPtr _player;
    CharacterList _atkTeam;
    std::vector<Enemy> _enemyList;
    std::vector<int> _curMonsterList;

    int _bossBattleId = 0;
    std::shared_ptr<const PlayerData> _curChallengeData;
    int _towerId = 0;
    int _towerLayer = 0;

    OrderedMap<int, int> _suitCountDict;
};
