#include "framework/SaveData.h"

#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/io/Credentials.h"
#include "engine/io/Preferences.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/SaveFormat.h"

namespace {

constexpr const char* StorageKey = "SaveData";
constexpr const char* UnreadableKey = "SaveData.unreadable";

template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace

void SaveData::OnInit() {
    const std::string text = Preferences::Instance().GetString(StorageKey);
    const Json stored = Json::Parse(text);
    if (Trim(text).empty() || stored.IsNull()) return;
    if (!stored.IsObject()) {
        Console::Error("The save record is unreadable; it is kept as \"{}\" and defaults are used", UnreadableKey);
        Preferences::Instance().SetString(UnreadableKey, text);
        return;
    }
    SaveFormat::Read(stored, *this);

    // Older records hold the login's sign in the clear.
    if (const std::string sign = stored["AccountData"]["Sign"].AsText(); !sign.empty()) {
        Credentials::Instance().Set(PlayerAccountData::SignKey, sign);
        Save();
    }
}

void SaveData::Save() {
    Preferences::Instance().SetString(StorageKey, SaveFormat::Write(Instance()).Dump());
    Console::Info("游戏保存");
}

void SaveData::Clear() { Preferences::Instance().DeleteKey(StorageKey); }

void SaveData::Read(ItemType type) {
    AddOnce(ReadData.ReadItemType, type);
    ActionManager::Instance().Invoke(EventKey::ReadBagItem);
}

void SaveData::Read(E_SlotType slotType) {
    AddOnce(ReadData.ReadSlotType, slotType);
    ActionManager::Instance().Invoke(EventKey::ReadSlot);
}

void SaveData::Read(const std::string& time, const std::string& title) {
    if (AddOnce(ReadData.NoticeReadDict[time], title)) Save();
}

void SaveData::UnRead(ItemType type) { std::erase(ReadData.ReadItemType, type); }
void SaveData::UnRead(E_SlotType slotType) { std::erase(ReadData.ReadSlotType, slotType); }

bool SaveData::IsReaded(ItemType type) const { return Contains(ReadData.ReadItemType, type); }
bool SaveData::IsReaded(E_SlotType slotType) const { return Contains(ReadData.ReadSlotType, slotType); }

bool SaveData::IsReaded(const std::string& time, const std::string& title) const {
    const auto* titles = ReadData.NoticeReadDict.Find(time);
    return titles && Contains(*titles, title);
}

void SaveData::ResetRecordData() {
    ReadData.ReadItemType.clear();
    ReadData.ReadSlotType.clear();
    Read(ItemType::MonsterGirl);
    for (int slot = 1; slot <= static_cast<int>(E_SlotType::GirlRing); ++slot) Read(static_cast<E_SlotType>(slot));

    for (const BagItemPtr& piece : BagManager::Instance().GetBagItemListByItemType(ItemType::Equip)) {
        const auto record = piece->GetExternData<EquipmentItemData>();
        if (!record || !record->IsEquip) ItemHandle::RefreshReadState(*piece);
    }
}

int SaveData::GetQuestProgress(int questId) const { return QuestData.QuestDict.GetOr(questId); }
void SaveData::SetQuestProgress(int questId, int progress) { QuestData.QuestDict[questId] = progress; }
