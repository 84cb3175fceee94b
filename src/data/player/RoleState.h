#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/items/BagItem.h"
#include "data/player/EggData.h"
#include "data/player/MailData.h"
#include "data/player/PlayerData.h"
#include "data/player/ShopData.h"
#include "data/player/SkillServerData.h"
#include "data/town/BuildingData.h"
#include "data/town/TownAttributes.h"
#include "engine/core/OrderedMap.h"

/// Everything in the store that belongs to one role, and so goes when the role leaves.
/// Times are Unix seconds; teams hold girls' unique ids by place, "" for an empty one.
struct RoleState {
    std::string PlayerId;
    std::string PlayerName;
    int AvatarId = 0;
    int PlayerLv = 0;
    int64_t PlayerExp = 0;  ///< within the level
    int GirlMaxCount = 0;
    std::set<int> PaySet;

    int CurChapter = 0;
    int CurLevel = 0;
    int MaxChapter = 0;
    int MaxLevel = 0;
    int QuickAFKCount = 0;

    int BossChallengeCount = 0;
    int64_t BossChallengeRefreshTime = 0;

    int GirlChallengeCount = 0;
    int64_t GirlChallengeRefreshTime = 0;
    std::vector<std::shared_ptr<PlayerData>> GirlChallengeDataList;
    std::array<std::string, 3> TeamAtk;
    int64_t GirlTeamPowerPoint = 0;
    int PlayerDanLv = 0;
    int PlayerDanExp = 0;
    int PlayerMaxDanLv = 0;
    std::set<int> DanGettedRewardSet;

    int TowerChallengeCount = 0;
    std::map<int, int> TowerMaxLayerDict;  ///< tower -> highest open floor
    std::array<std::string, 2> TowerTeamAtk;

    std::vector<std::shared_ptr<MailData>> MailList;
    OrderedMap<int, std::shared_ptr<ShopData>> ShopDict;

protected:
    OrderedMap<E_SlotType, BagItemPtr> _playerEquipItem;
    OrderedMap<E_SlotType, int> _slotLvDict;
    OrderedMap<int, SkillDataPtr> _skillDataDict;
    OrderedMap<int, std::shared_ptr<BuildingData>> _buildingDataDict;
    TownAttributes _attrDict;
    OrderedMap<int, std::shared_ptr<EggData>> _eggDataDict;
    std::vector<std::string> _serverTowerTeamAtk;
    bool _hasMail = false;
};
