/*
 * Records what the player has seen and how far quests have come. Item and slot marks raise an
 * event on every Read, even a repeated one, but are not saved here; notice marks save when new and
 * raise no event. Loading also moves a sign found in the stored record to the credential store.
 */
#include "framework/SaveData.h"

#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/TypeName.h"
#include "engine/io/Credentials.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"

namespace {

template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace

void SaveData::OnLoad() {
    // Older records hold the login's sign in the clear.
    const std::string sign = Json::Parse(ReadFile(TypeName<SaveData>()))["AccountData"]["Sign"].AsText();
    if (sign.empty()) return;
    // The sign is stored before Save rewrites the record without it; in the reverse order, an
    // interruption between the two would lose it.
    Credentials::Instance().Set(PlayerAccountData::SignKey, sign);
    Save();
}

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
    // Find rather than an index, so that asking about an unknown time does not add an empty list
    // for it.
    const auto* titles = ReadData.NoticeReadDict.Find(time);
    return titles && Contains(*titles, title);
}

void SaveData::ResetRecordData() {
    ReadData.ReadItemType.clear();
    ReadData.ReadSlotType.clear();
    Read(ItemType::MonsterGirl);
    // Counts from 1 up to and including GirlRing, so the slot type with value 0 gets no mark.
    for (int slot = 1; slot <= static_cast<int>(E_SlotType::GirlRing); ++slot) Read(static_cast<E_SlotType>(slot));

    for (const BagItemPtr& piece : BagManager::Instance().GetBagItemListByItemType(ItemType::Equip)) {
        const auto record = piece->GetExternData<EquipmentItemData>();
        // Reached by equipment that is not worn; a piece without an equipment record counts as not
        // worn.
        if (!record || !record->IsEquip) ItemHandle::RefreshReadState(*piece);
    }
}

int SaveData::GetQuestProgress(int questId) const { return QuestData.QuestDict.GetOr(questId); }
void SaveData::SetQuestProgress(int questId, int progress) { QuestData.QuestDict[questId] = progress; }
