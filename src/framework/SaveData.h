#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/Enums.h"
#include "engine/core/OrderedMap.h"
#include "framework/Data.h"

enum class E_LanguageType { none, schinese, tchinese, english };

struct SettingData {
    E_LanguageType LanguageType = E_LanguageType::schinese;
    bool AutoPlayStory = false;
    int MainVolume = 50;  ///< volumes are in percent
    int BgmVolume = 50;
    int AudioVolume = 50;
    bool IsActiveBgm = true;
    bool IsActiveAudio = true;
};

/// Shortcuts for the automatic login. The login's sign is a secret and lives in the credential store.
struct PlayerAccountData {
    static constexpr const char* SignKey = "LoginSign";

    std::optional<std::string> UserId;
    std::optional<std::string> Flag;
    int LastServerId = -1;
    std::vector<int> LoginServerIdList;
};

/// What the player has seen, which puts the notice dots out.
struct RecordReadData {
    OrderedMap<std::string, std::vector<std::string>> NoticeReadDict;  ///< time -> titles
    std::vector<ItemType> ReadItemType;
    std::vector<E_SlotType> ReadSlotType;
};

struct QuestData {
    OrderedMap<int, int> QuestDict;  ///< main quest -> progress
};

/// All that the client remembers between runs.
class SaveData : public Data<SaveData> {
public:
    SettingData Setting;
    int LastRecordIndex = -1;
    int PreLv = 0;  ///< the level of the last level-up popup
    PlayerAccountData AccountData;
    RecordReadData ReadData;
    ::QuestData QuestData;
    int LastBossLevelId = 0;
    bool IsAgree = false;
    bool IsAutoChallenge = false;
    std::vector<E_FunctionType> UnlockFunctionTypeList;  ///< gates that were seen open once

    void Read(ItemType type);
    void Read(E_SlotType slotType);
    /// A notice or a shop's stock. Saves when the mark is new.
    void Read(const std::string& time, const std::string& title);
    void UnRead(ItemType type);
    void UnRead(E_SlotType slotType);
    bool IsReaded(ItemType type) const;
    bool IsReaded(E_SlotType slotType) const;
    bool IsReaded(const std::string& time, const std::string& title) const;
    /// Rebuilds the item and slot marks from the bag.
    void ResetRecordData();

    int GetQuestProgress(int questId) const;
    void SetQuestProgress(int questId, int progress);

protected:
    void OnLoad() override;
};
