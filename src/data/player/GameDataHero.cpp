// The store's operations on the hero: level, avatar, skills and equipment.

#include "battle/director/BattleManager.h"
#include "data/RequiredKeys.h"
#include "data/config/HeroTables.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/GameManager.h"
#include "framework/TextHandle.h"
#include "ui/TipHandle.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/popups/UIGetRewardPanel.h"

// The experience is a running total from which each row's requirement is taken in turn, so the
// rows must come in level order. With rows that need 100 and 200, a total of 250 passes the first,
// leaves 150 and stops at the second: the level is the second row's Id and PlayerExp is 150. Past
// the last row, the level stays at that row's Id and the remainder is kept.
void GameDataManager::RefreshPlayerLv() {
    int level = 0;
    int64_t exp = GameManager::Instance().Exp();
    for (const LvCfg* row : LvCfg::AllData()) {
        level = row->Id;
        if (exp < row->Exp) break;
        exp -= row->Exp;
    }
    // PlayerLv is 0 until a level has been read, so the first reading for a role shows no
    // level-up. The check has to come before the assignment, since the display needs both the old
    // and the new level.
    if (level != PlayerLv && PlayerLv >= 1) UIHandle::ShowPlayerLvUp(PlayerLv, level);
    PlayerLv = level;
    PlayerExp = exp;
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerLv);
}

void GameDataManager::ChangeAvatar(int id) {
    // Choosing the current avatar again shows no tip and raises no event.
    if (id == AvatarId) return;
    AvatarId = id;
    TipHandle::ShowSmallTip("更换形象成功");
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerAvatar);
}

float GameDataManager::GetPlayerAttr(E_AttributeType type) const {
    return BattleManager::Instance().GetPlayerAttrContainer(PlayerLv).GetTotalValue(type);
}

void GameDataManager::InitSkillList(const Json& skills, bool showPanel) {
    SkillDataList changed;
    for (const Json& skill : skills.Elements()) {
        // An entry without an id or a level is skipped and the rest are still read. The slot and
        // the experience are not required.
        if (!CheckKeys(skill, "技能", {"id", "lv"})) continue;
        changed.push_back(std::make_shared<SkillServerData>(SkillServerData{.Id = skill["id"].AsInt(),
                                                                            .Slot = skill["slot"].AsInt(),
                                                                            .Lv = skill["lv"].AsInt(),
                                                                            .Exp = skill["exp"].AsInt()}));
    }
    // Init passes false, so the skills loaded on entering the game open no reward panel. A reply
    // without a usable skill opens none either.
    if (showPanel && !changed.empty()) {
        UIManager::Instance().OpenPanel<UIGetRewardPanel>(false, E_PanelLayer::Middle,
                                                          {E_RewardType::Skill, changed, TextHandle::GetText("成功")});
    }
    for (const SkillDataPtr& skill : changed) {
        // Records are merged by id: a listed skill gets a new record and the others stay. A
        // pointer fetched earlier still refers to the replaced record, so it has to be fetched
        // again after this.
        _skillDataDict[skill->Id] = skill;
        QuestManager::Instance().RecordQuest(E_QuestType::SkillLvUp, {skill->Id, skill->Lv});
    }
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerSkill);
}

SkillDataList GameDataManager::GetAllSkillDataList() const { return _skillDataDict.Values(); }

SkillDataList GameDataManager::GetEquipSkillDataList() const {
    return Where(GetAllSkillDataList(), [](const SkillDataPtr& skill) { return skill->Slot > 0; });
}

SkillDataPtr GameDataManager::GetSkillData(int id) const { return _skillDataDict.GetOr(id); }

int GameDataManager::GetSlotLv(E_SlotType type) const { return _slotLvDict.GetOr(type); }

int GameDataManager::GetTotalSlotLv() const {
    int total = 0;
    for (const auto& [slot, level] : _slotLvDict) total += level;
    return total;
}

void GameDataManager::SlotUpgrade(E_SlotType type) {
    ++_slotLvDict[type];
    QuestManager& quests = QuestManager::Instance();
    // The total is taken after the increment, so it includes this upgrade, and it is reported only
    // while the current quest is of this type.
    if (quests.CurType() == E_QuestType::QiangHua) quests.RecordQuest(E_QuestType::QiangHua, {GetTotalSlotLv()});
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerAttr);
}

// This only replaces the piece in the slot. Unlike SlotUpgrade it raises no event, so screens do
// not hear of the change from here.
void GameDataManager::EquipItem(E_SlotType slot, BagItemPtr item) { _playerEquipItem[slot] = std::move(item); }

BagItemPtr GameDataManager::GetPlayerEquipmentBySlotType(E_SlotType type) const { return _playerEquipItem.GetOr(type); }
