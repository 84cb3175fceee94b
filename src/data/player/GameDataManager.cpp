// Entering the game. The other operations of the store are in the GameData*.cpp files beside this one.

#include "data/player/GameDataManager.h"

#include "data/RequiredKeys.h"
#include "data/config/CfgHandle.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "framework/TimerManager.h"

void GameDataManager::Init(const Json& role) {
    // The result is not used: a reply that lacks some of these keys is still read as far as it
    // goes.
    CheckKeys(role, "/role/info",
              {"role_id", "role_name", "avatar_id", "chapter_max", "level_max", "girl_maxcount", "boss_count",
               "boss_time", "slots", "item_list", "skill_list", "monster_girls", "quest_id", "quest_progress",
               "team_atk", "girl_dv_reward"});
    // The bag has to start afresh before the items and girls below go in, or those of an earlier
    // reading would remain.
    BagManager::Instance().Init();
    ReadProfile(role);
    RefreshDayBoss(role["boss_count"].AsInt(), role["boss_time"].AsLong());

    // Cleared first, so that a slot the reply leaves out does not keep an old level.
    _slotLvDict = {};
    for (const Json& slot : role["slots"].Elements()) ReadSlotLv(slot);
    // An object that names no known item gives null, which AddNewBagItem ignores, so one bad entry
    // does not stop the others. The girls below rely on the same rule.
    for (const Json& item : role["item_list"].Elements()) ItemHandle::AddNewBagItem(ItemHandle::CreateNewBagItem(item));
    InitSkillList(role["skill_list"], false);
    for (const Json& girl : role["monster_girls"].Elements()) ItemHandle::AddNewBagItem(CreateGirlItem(girl));

    // An id of 0 or less starts no quest.
    if (const int questId = role["quest_id"].AsInt(); questId > 0) {
        QuestManager::Instance().InitCurQuest(questId, role["quest_progress"].AsInt());
    }
    // This must follow the girls' entry into the bag, because a team place whose uid is not found
    // there is emptied.
    RefreshAtkTeam(role["team_atk"]);
    RefreshPlayerLv();
    RefreshDanRewardGetted(role["girl_dv_reward"]);
}

void GameDataManager::ForgetRole() {
    // The slots are cleared while the store still refers to the buildings; the reset below drops
    // those references.
    for (const auto& [id, building] : _buildingDataDict) building->ClearSlots();
    // The timers are members of the manager and not of RoleState, so the reset does not reach
    // them. Left running, they would fetch data for a role that has gone.
    TimerManager::RemoveListener(_dayBossTimer);
    TimerManager::RemoveListener(_girlChallengeTimer);
    // Only the base part is assigned, which sets each field of RoleState back to its default. A
    // new field that belongs to the role is cleared here if it is declared there. NoticeList lies
    // outside and stays.
    static_cast<RoleState&>(*this) = RoleState();
    BagManager::Instance().Init();
    QuestManager::Instance().Reset();
}

void GameDataManager::ReadProfile(const Json& role) {
    PlayerId = role["role_id"].AsText();
    PlayerName = role["role_name"].AsText();
    // The rank fields and the purchases are optional: when their key is absent, the gap is logged
    // and the fields keep what they held.
    if (role.Has("dan_lv")) {
        PlayerDanLv = role["dan_lv"].AsInt();
        PlayerDanExp = role["dan_exp"].AsInt();
        PlayerMaxDanLv = role["dan_maxlv"].AsInt();
    } else {
        Console::Error("/role/info 数据缺失，参数[dan_lv][dan_exp][dan_maxlv] 等待后端添加");
    }
    if (role.Has("pay")) {
        const std::vector<int> products = role["pay"].AsIntList();
        PaySet = {products.begin(), products.end()};
    } else {
        Console::Error("/role/info 数据缺失，参数[pay] 等待后端添加");
    }
    AvatarId = role["avatar_id"].AsInt();
    MaxChapter = role["chapter_max"].AsInt();
    MaxLevel = role["level_max"].AsInt();
    GirlMaxCount = role["girl_maxcount"].AsInt();
}

void GameDataManager::ReadSlotLv(const Json& slot) {
    if (!CheckKeys(slot, "slots", {"slot_id", "slot_lv"})) return;
    const auto type = static_cast<E_SlotType>(slot["slot_id"].AsInt());
    // The cast does not check its number, so the range is tested before the value becomes a key. A
    // slot type with a value outside Weapon to GirlRing would be refused here.
    if (type < E_SlotType::Weapon || type > E_SlotType::GirlRing) {
        return Console::Error("There is no equipment slot \"{}\"", slot["slot_id"].AsText());
    }
    _slotLvDict[type] = slot["slot_lv"].AsInt();
}

BagItemPtr GameDataManager::CreateGirlItem(const Json& girl) {
    // The keys are checked first, so the table lookup only runs for an object that has an id.
    if (!CheckKeys(girl, "魔物娘", {"id", "uid"}) || !ItemCfg::GetDataById(girl["id"].AsInt())) return nullptr;
    // The result is ignored on purpose of leniency: a girl without these keys is still created.
    CheckKeys(girl, "魔物娘", {"exp", "talent", "skill", "equip"});
    // Parsing the text tells a missing or malformed level apart from a real number. Such a level
    // is logged and the girl gets level 1.
    const auto level = ParseNumber<int>(girl["lv"].AsText());
    if (!level) Console::Error("魔物娘等级错误:{0}", girl["lv"].AsText());

    const auto skillRow = [](const Json& skill) {
        return CfgHandle::GetSkillCfg(skill["id"].AsInt(), skill["lv"].AsInt());
    };
    auto item = std::make_shared<BagItem>(girl["id"].AsInt(), girl["uid"].AsText(), ItemType::MonsterGirl);
    item->ChangeExternData(GirlItemData{.Lv = level.value_or(1),
                                        .Exp = girl["exp"].AsInt(),
                                        .SkillList = Map(girl["skill"].Elements(), skillRow),
                                        .TalentList = girl["talent"].AsIntList(),
                                        .EquipList = girl["equip"].AsTextList()});
    // The count is not read from the object, since each girl is a single piece with her own uid.
    item->Count = 1;
    return item;
}
