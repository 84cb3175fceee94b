#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Singleton.h"
#include "net/ReplyHandler.h"

class BagItem;
class Json;
class Timer;

// One method for each action of the game server. Each posts its request and returns; the reply is applied to the
// player's state when it arrives, and a `callback` runs only on success. The bodies are in net/api, by feature.
class GameClientManager : public Singleton<GameClientManager> {
public:
    using ItemCounts = std::vector<std::pair<std::shared_ptr<BagItem>, int>>;

    // Applies a reply's item list: into the bag, and its gains into a reward popup (queued behind an open one).
    void GetItemList(const std::string& arrayStr, bool addToBag, bool showGet, const std::string& title);

    // A stay in the game.
    void EnterGame();
    void HeartBeat();
    void Logout();
    void ClearRecord();
    void ClearAccountData();

    // Mail, shops and boxes.
    void RequestMailList(ReplyHandler callback = {});
    void GetMailReward(int mailId, ReplyHandler callback = {});
    void GetAllMailReward(ReplyHandler callback = {});
    void ReadMail(int id, ReplyHandler callback = {});
    void DelMail();
    void RefreshShop(ReplyHandler callback = {});
    void RequestShopTab(int tab);
    // The paid renewal of one shop's goods.
    void RefreshShopTab(int tab);
    void BuyGoods(int storeId, int goodsId, int buyCount);
    void OpenBox(const std::string& uid, int count, ReplyHandler callback = {});
    // The test tool's grant.
    void GetItem(int id, int count);

    // Eggs and girls. An egg is started by its bag uid and known by its slot's EggId from then on.
    void RequestHatchList();
    void StartHatchEgg(int slot, const std::string& id);
    void StopHatchEgg(int slot, const std::string& id);
    void GetHatchEgg(int slot, const std::string& id);
    void SpeedUpEgg(int slot, const std::string& id);
    // Asks the player, then buys room in the roster.
    void AddGirlCount();
    void GirlUpgrade(const std::string& uid, const ItemCounts& items, ReplyHandler callback = {});
    void ResolveGirlList(const std::vector<std::string>& uids, ReplyHandler callback = {});

    // The town. Building 0 stands for all buildings, slot 0 for the whole building.
    void GetBuildInfos(int buildingId);
    void GetProduct(int buildingId, int slot);
    void StartBuild(int buildingId, int slot, int formulaId, int count);
    void CancelBuild(int buildingId, int slot);
    void AddGirl(int buildingId, const std::string& uid, int index);
    void RemoveGirl(const std::string& uid);
    void GetAllRewards();
    void UpgradeBuilding(int id, ReplyHandler callback = {});
    void ResolveItemList(const std::vector<std::string>& uids, ReplyHandler callback = {});

    // Stages, captures, quick idle rewards and the day boss.
    void SpawnMonster(int chapter, int level);
    void BattleWin(int chapter, int level);
    void JumpToLevel(int chapter, int level, ReplyHandler callback = {});
    void GetGirl(const std::vector<int>& ids);
    void QuickGuaJiInfo();
    void QuickGuaJi();
    void DayBossWin(int id);
    void UpdateDayBoss();

    // The arena and the tower.
    void UpdateGirlChallenge();
    void SaveTeamEditor(std::span<const std::string> team);
    void ChallengeOtherPlayerEnd(const std::string& roleId, bool result);
    void GetAllDanReward(ReplyHandler callback = {});
    void GetTowerDataList(ReplyHandler callback = {});
    void TowerBattleWin(int towerId, int layer, ReplyHandler callback = {});
    void SaveTowerTeam();

    // Equipment, skills and skins: the callback applies the change.
    void PlayerEquip(const BagItem& item, int slot, ReplyHandler callback = {});
    void GirlEquip(const std::string& uid, const BagItem& item, ReplyHandler callback = {});
    void GirlUnequip(const std::string& uid, const BagItem& item, ReplyHandler callback = {});
    void PlayerEquipSkill(int id, int slot, ReplyHandler callback = {});
    void PlayerUnEquipSkill(int id, int slot, ReplyHandler callback = {});
    void PlayerUpgradeSkill();
    void UpgradeSlot(int slot, ReplyHandler callback = {});
    void ChangePlayerAvatar(int id, ReplyHandler callback = {});
    void AddSuit(const std::string& equipUid, const std::string& suitUid, ReplyHandler callback = {});

    // Quests and the sign-in.
    void QuestSuccess(int id);
    void RequestDayQuestList(ReplyHandler callback = {});
    void GetDayQuestReward(int taskId);
    void GetDayQuestProgressReward(int milestoneId);
    void GetDayQuestAllReward();
    void RequestNewPlayerQuestList(ReplyHandler callback = {});
    void GetNewPlayerQuestReward(int taskId);
    void Get7DayQuestProgressReward(int milestoneId);
    void GetNewPlayerQuestAllReward();
    void RequestSignInData(ReplyHandler callback = {}, Action onFailure = {});
    void GetSignInReward(int eventId, int day);

private:
    void OnEnterGame(const Json& reply);

    std::shared_ptr<Timer> _heartTimer;
    bool _isEntering = false;
};
