/*
 * Sends the requests that change equipment, skills, slots, suits and the avatar. The equipment
 * requests run the caller's callback and then announce the change and record quests, while the
 * skill upgrade takes no callback and reads the new skills from its reply. Equipping or removing a
 * skill, changing the avatar and adding a suit leave the outcome wholly to the callback, so with
 * an empty one nothing is refreshed here.
 */
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "framework/EventKey.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"

namespace {

// Shared by the three equipment requests, so taking an item off a girl records both quests too.
void OnPlayerEquipSuccess() {
    Raise(EventKey::RefreshPlayerEquip);
    QuestManager::Instance().RecordQuest(E_QuestType::EquipByLv);
    QuestManager::Instance().RecordQuest(E_QuestType::EquipByRare);
}

void OnUpgradeSkillSuccess(const Json& reply) {
    AddItems(reply["item_list"]);
    GameDataManager::Instance().InitSkillList(reply["skill_list"], true);
}

void OnUpgradeSlot(const Json& reply) {
    AddItems(reply["item_list"]);
    Raise(EventKey::SlotUpgraded);
}

}  // namespace

void GameClientManager::PlayerEquip(const BagItem& item, int slot, ReplyHandler callback) {
    // The callback goes first, so what it changes is in place before RefreshPlayerEquip is raised.
    Post("/player/equip", {{"uid", item.ID}, {"slot", slot}}, {callback, Then(OnPlayerEquipSuccess)});
}

void GameClientManager::GirlEquip(const std::string& uid, const BagItem& item, ReplyHandler callback) {
    Post("/girl/equip", {{"uid", uid}, {"item_uid", item.ID}}, {callback, Then(OnPlayerEquipSuccess)});
}

void GameClientManager::GirlUnequip(const std::string& uid, const BagItem& item, ReplyHandler callback) {
    Post("/girl/unequip", {{"uid", uid}, {"item_uid", item.ID}}, {callback, Then(OnPlayerEquipSuccess)});
}

void GameClientManager::PlayerEquipSkill(int id, int slot, ReplyHandler callback) {
    Post("/player/skill_equip", {{"skill_id", id}, {"slot", slot}}, {callback});
}

// The server finds the slot by itself.
void GameClientManager::PlayerUnEquipSkill(int id, int /*slot*/, ReplyHandler callback) {
    Post("/player/skill_unequip", {{"skill_id", id}}, {callback});
}

void GameClientManager::PlayerUpgradeSkill() { Post("/player/skill_upgrade", {}, {Own(OnUpgradeSkillSuccess)}); }

void GameClientManager::UpgradeSlot(int slot, ReplyHandler callback) {
    // Here too the callback goes first: it runs before the reply's items are added and
    // SlotUpgraded is raised, and must not rely on either.
    Post("/player/slot_upgrade", {{"slot", slot}}, {callback, Own(OnUpgradeSlot)});
}

void GameClientManager::ChangePlayerAvatar(int id, ReplyHandler callback) {
    Post("/player/avatar", {{"avatar_id", id}}, {callback});
}

void GameClientManager::AddSuit(const std::string& equipUid, const std::string& suitUid, ReplyHandler callback) {
    Post("/player/suit_add", {{"equip_uid", equipUid}, {"stone_uid", suitUid}}, {callback});
}
