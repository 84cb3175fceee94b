#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/config/Enums.h"
#include "data/player/NoticeData.h"
#include "data/player/RoleState.h"
#include "engine/core/Singleton.h"
#include "framework/Timer.h"

class Json;
enum class E_AttributeType;

/// The client's copy of the role, as the server last described it. Reply handlers change it through the
/// operations below, which raise the events that screens listen to; the fields are in RoleState.
class GameDataManager : public Singleton<GameDataManager>, public RoleState {
public:
    std::vector<NoticeData> NoticeList;

    /// Reads the role information sent on entering the game. The bag and the slot levels start afresh; what the
    /// reply does not describe, such as the town, mail, the shop, the arena and the tower, stays until the replies
    /// asked for next replace it.
    void Init(const Json& role);
    /// Drops all that belongs to the role, so that none of it shows to the next one.
    void ForgetRole();
    /// A girl of count 1 that is in no bag yet; null (and logged) for an object that names no known girl.
    static BagItemPtr CreateGirlItem(const Json& girl);

    // The hero.
    void RefreshPlayerLv();
    void ChangeAvatar(int id);
    float GetPlayerAttr(E_AttributeType type) const;
    void InitSkillList(const Json& skills, bool showPanel);
    SkillDataList GetAllSkillDataList() const;
    SkillDataList GetEquipSkillDataList() const;
    SkillDataPtr GetSkillData(int id) const;
    int GetSlotLv(E_SlotType type) const;
    int GetTotalSlotLv() const;
    void SlotUpgrade(E_SlotType type);
    void EquipItem(E_SlotType slot, BagItemPtr item);
    BagItemPtr GetPlayerEquipmentBySlotType(E_SlotType type) const;

    // Stages and challenges.
    void SetChapterAndLevel(int chapter, int level);
    /// Whether the furthest stage reached lies beyond this one.
    bool HasPassed(int chapter, int level) const;
    void SetQuickGuaJiCount(int count) { QuickAFKCount = count; }
    void RefreshDayBoss(int count, int64_t refreshTime);
    void RefreshGirlChallenge(int count, int64_t refreshTime, std::vector<std::shared_ptr<PlayerData>> opponents);
    void RefreshPlayerDan(int danLv, int danExp);
    void RefreshDanRewardGetted(const Json& rewardIds);
    void RefreshAtkTeam(const Json& uids);
    void RefreshTeamPowerPoint();
    void RefreshTowerData(int challengeCount, std::map<int, int> maxLayers, std::vector<std::string> team);
    bool IsTowerTeamChanged() const;
    /// Records the team that the server has accepted, leaving the editable one alone.
    void RecordServerTowerTeam(std::vector<std::string> team) { _serverTowerTeamAtk = std::move(team); }
    /// Frees the team places and workplaces of girls who have left the bag. Call it after dismantling.
    void DropMissingGirls();

    // The town.
    void InitBuildingData(const Json& building);
    std::shared_ptr<BuildingData> GetBuildingData(int id) const;
    float GetPlayerAttr(E_PlayerAttr attr) const { return _attrDict.Get(attr); }
    void RefreshEgg(const std::vector<std::shared_ptr<EggData>>& eggs);
    std::shared_ptr<EggData> GetEggData(int slot) const;

    // Mail, notices and the shop.
    bool HasUnReadMail() const { return _hasMail; }
    void SetHasUnReadMail(bool value);
    void RefreshMailList(std::vector<std::shared_ptr<MailData>> mails);
    /// Marks the mail read; reading the last unread one clears the unread flag. Raises nothing.
    void MarkMailRead(MailData& mail);
    bool MailListHasUnread() const;
    void InitNotice(std::vector<NoticeData> notices) { NoticeList = std::move(notices); }
    void RefreshShop(const std::vector<std::shared_ptr<ShopData>>& shops);
    void RefreshShopTab(const std::shared_ptr<ShopData>& shop);
    std::shared_ptr<ShopData> GetShopDataById(int id) const;

private:
    void ReadProfile(const Json& role);
    void ReadSlotLv(const Json& slot);
    /// Empties the places of girls who are not in the bag, and tells whether there were any.
    static bool FreeMissingGirls(std::span<std::string> places);
    void ArmRefetch(TimerPtr& timer, int64_t refreshTime, Action refetch);

    TimerPtr _dayBossTimer;
    TimerPtr _girlChallengeTimer;
};
