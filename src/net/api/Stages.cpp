/*
 * Sends the requests of battles, captures, quick hang-ups and the day boss, and applies their
 * replies. Items from the replies go through ReplyItems, progress into GameDataManager and
 * finished deeds to QuestManager. JumpToLevel differs: it leaves its reply to the caller's
 * callback alone.
 */
#include "battle/director/BattleManager.h"
#include "data/RequiredKeys.h"
#include "data/config/GlobalConstData.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "framework/GameManager.h"
#include "framework/SaveData.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "screens/hero/level/UIQuickGuaJiPanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/popups/UIGetRewardPanel.h"

namespace {

void OnBattleEnd(const Json& reply) {
    // A missing key does not stop the handler. The items and the win still count, and below the
    // role's current chapter or level stands in for the missing one.
    CheckKeys(reply, "/battle/clear", {"chapter", "level"});
    GrantItems(reply["item_list"]);
    // A level cleared before brings nothing, and then no reward popup leads on to what waits behind one.
    if (!UIManager::Instance().GetPanel<UIGetRewardPanel>()) UIHandle::ShowItemList();
    // Raised before the new chapter and level are stored, so a listener that needs them cannot
    // rely on GameDataManager yet.
    Raise(EventKey::BattleWin);
    GameDataManager& role = GameDataManager::Instance();
    role.SetChapterAndLevel(reply["chapter"].AsInt(role.CurChapter), reply["level"].AsInt(role.CurLevel));
}

void OnGetGirl(const Json& reply) {
    // The girls are read outside the bag first. Elements that give no girl are gone before the
    // loop, so they cost no capture item.
    const BagItemList captured = ReadItems(reply["monster_girls"], GameDataManager::CreateGirlItem);
    for (const BagItemPtr& girl : captured) {
        ItemHandle::AddNewBagItem(girl);
        // One capture item for each girl: three captured girls take three items and record the
        // quest three times.
        Spend(GlobalConstData::CaptureItemId, 1);
        Raise(EventKey::RefreshCurrency);
        QuestManager::Instance().RecordQuest(E_QuestType::SeizeGirl);
    }
    // Raised once for the whole list, after all the girls are in the bag and paid for.
    Raise(EventKey::GetNewGirl, {captured});
    SaveData::Save();
}

bool IsRosterFull() {
    const BagItemList girls = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl);
    // Full at exactly the maximum: with a GirlMaxCount of 50, 50 girls are full and 49 are not.
    return std::ssize(girls) >= GameDataManager::Instance().GirlMaxCount;
}

void OnQuickGuaJiInfo(const Json& reply) {
    GameDataManager::Instance().SetQuickGuaJiCount(reply["use_count"].AsInt());
    UIManager::Instance().OpenPanel<UIQuickGuaJiPanel>(true, E_PanelLayer::Middle);
}

void OnQuickGuaJi(const Json& reply) {
    GrantItems(reply["item_list"]);
    AddItems(reply["consume_item_list"]);
    GameDataManager& role = GameDataManager::Instance();
    // The use count is not taken from this reply but raised by one here, from 2 to 3 for example.
    // That has to happen before Refresh, or the open panel would be refreshed with the old count.
    role.SetQuickGuaJiCount(role.QuickAFKCount + 1);
    if (const auto offer = UIManager::Instance().GetPanel<UIQuickGuaJiPanel>()) offer->Refresh();
}

void OnUpdateDayBoss(const Json& reply) {
    // Both values are replaced together or not at all, so a partial reply cannot mix an old time
    // with a new count.
    if (!CheckKeys(reply, "the day boss reply", {"boss_count", "boss_time"})) return;
    GameDataManager::Instance().RefreshDayBoss(reply["boss_count"].AsInt(), reply["boss_time"].AsLong());
}

void OnDayBossWin(const Json& reply) {
    GrantItems(reply["item_list"]);
    // The win reply is read for the same two keys as an update. If they are missing, only this
    // refresh is left out, while the items and the quest still count.
    OnUpdateDayBoss(reply);
    QuestManager::Instance().RecordQuest(E_QuestType::ChallengeDayBoss);
}

}  // namespace

void GameClientManager::SpawnMonster(int chapter, int level) {
    // The ticket is taken when the request goes out, not when the reply arrives. StartWave thus
    // gets the ticket of the battle that asked, even if another has been issued meanwhile.
    const auto onSpawnMonster = [ticket = BattleManager::Instance().WaveTicket()](const Json& reply) {
        BattleManager::Instance().StartWave(ticket, reply["monster"].AsIntList());
    };
    Post("/battle/monster", {{"chapter", chapter}, {"level", level}}, {Own(onSpawnMonster)});
}

void GameClientManager::BattleWin(int chapter, int level) {
    Post("/battle/clear",
         {{"auto_challenge", SaveData::Instance().IsAutoChallenge}, {"chapter", chapter}, {"level", level}},
         {Own(OnBattleEnd)});
}

void GameClientManager::JumpToLevel(int chapter, int level, ReplyHandler callback) {
    Post("/battle/change-level", {{"chapter", chapter}, {"level", level}}, {callback});
}

void GameClientManager::GetGirl(const std::vector<int>& ids) {
    // Cleared even when no request follows. With no ids or a full roster nothing is posted, and no
    // capture item is spent, since that happens in the reply handler.
    GameManager::Instance().Seize = false;
    if (!ids.empty() && !IsRosterFull()) Post("/battle/girl_get", {{"capture_id", ids}}, {Own(OnGetGirl)});
}

void GameClientManager::QuickGuaJiInfo() { Post("/role/hangup", {}, {Own(OnQuickGuaJiInfo)}); }

void GameClientManager::QuickGuaJi() { Post("/role/hangup_quick", {}, {Own(OnQuickGuaJi)}); }

void GameClientManager::DayBossWin(int id) { Post("/battle/boss", {{"id", id}}, {Own(OnDayBossWin)}); }

void GameClientManager::UpdateDayBoss() { Post("/battle/boss_update", {}, {Own(OnUpdateDayBoss)}); }
