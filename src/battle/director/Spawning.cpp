// Putting fighters on the strip and taking them off.

#include <utility>

#include "battle/director/BattleManager.h"
#include "battle/director/Equipment.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterManager.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/GirlTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/HeroTables.h"
#include "data/config/StageTables.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/PlayerData.h"
#include "engine/core/Lists.h"
#include "framework/ActionManager.h"
#include "framework/AdvDebug.h"
#include "framework/EventKey.h"
#include "framework/GameManager.h"

using GlobalConstData::MonsterPos;

namespace {

// Enemies appear this far from their slots, out of sight, and scroll in.
constexpr Vec2 Offstage{10, 0};

CharacterPtr CreateFighter(const std::string& icon, E_CharacterType side, Vec2 position) {
    return CharacterManager::Instance().CreateCharacter(GameManager::Instance().GetUniqueId(), icon, side, position);
}

// Returns null when the item holds no girl data or its BaseID has no row, and callers then leave
// her out. Both teams' girls are made here; only the side, the equipment and the position differ.
CharacterPtr CreateGirl(const BagItem& item, const BagItemList& equipment, E_CharacterType side, Vec2 position) {
    const auto data = item.GetExternData<GirlItemData>();
    const MonsterGirlCfg* cfg = MonsterGirlCfg::GetDataById(item.BaseID);
    if (!data || !cfg) return nullptr;

    // A copy, so that adding the ordinary attack does not lengthen the list kept in the item.
    std::vector<const SkillCfg*> skills = data->SkillList;
    skills.push_back(Equipment::AttackSkill(cfg->OrdinaryAttack));
    const CharacterPtr girl = CreateFighter(cfg->Icon, side, position);
    girl->InitSkillList(skills);
    girl->InitAttr(BattleManager::GetGirlAttrContainer(cfg->Id, data->Lv, equipment, data->TalentList));
    return girl;
}

}  // namespace

// Bullets and effects in flight are left to play out.
void BattleManager::DestroyEnemys() {
    // This clears the hero and the girls as well as the enemies, so whoever calls it must spawn
    // them afterwards, not before.
    CharacterManager::Instance().Dispose();
    _player = nullptr;
    _atkTeam.clear();
    _enemyList.clear();
    _phase = Phase::Scrolling;
}

void BattleManager::DestroyGirlTeam() {
    // The team is emptied before the first girl is destroyed, so the loop walks a list of its own
    // and _atkTeam never holds a destroyed girl.
    for (const CharacterPtr& girl : std::exchange(_atkTeam, {})) CharacterManager::Instance().DestroyCharacter(girl);
}

// Builds a new list with the hero first, then the girls, then the enemies. A caller may therefore
// change the teams while walking it.
CharacterList BattleManager::AllFighters() const {
    CharacterList fighters = _atkTeam;
    if (_player) fighters.insert(fighters.begin(), _player);
    for (const Enemy& enemy : _enemyList) fighters.push_back(enemy.Fighter);
    return fighters;
}

// Replaces everyone on the strip, the hero included. Without a level row the monster list is still
// stored, but nobody appears.
void BattleManager::SpawnEnemy(std::vector<int> monsterList) {
    DestroyEnemys();
    _curMonsterList = std::move(monsterList);
    if (!_levelCfg) return;
    for (std::size_t i = 0; i < _curMonsterList.size(); ++i) {
        SpawnMonster(i, _curMonsterList[i], ElementOr(_levelCfg->AttributeSet, i), _levelCfg->MonsterLevel);
    }
}

// The boss takes slot 0 and its companions the slots from 1 on, so two companions stand in slots 1
// and 2. Unlike SpawnEnemy it clears nothing first.
void BattleManager::SpawnBossGroup(int bossId, int bossLv, int bossAttr, const std::vector<int>& boss2Id, int boss2Lv,
                                   const std::vector<int>& boss2Attr) {
    SpawnMonster(0, bossId, bossAttr, bossLv);
    for (std::size_t i = 0; i < boss2Id.size(); ++i) SpawnMonster(i + 1, boss2Id[i], ElementOr(boss2Attr, i), boss2Lv);
}

// A monster without a row, or whose attribute set yields an empty sheet, is skipped without a log
// entry and its slot stays empty.
void BattleManager::SpawnMonster(std::size_t slot, int monsterId, int attrSetId, int lv) {
    if (slot >= MonsterPos.size()) return AdvDebug::Error("怪物数量超出站位,Id:" + std::to_string(monsterId));
    const MonsterCfg* cfg = MonsterCfg::GetDataById(monsterId);
    AttributeContainer sheet = GetAttrByAttrSetId(attrSetId, lv);
    if (!cfg || sheet.AttrTypeList().empty()) return;

    // The fighter starts offstage while _enemyList keeps the slot it is bound for: one with its
    // slot at (3, 1) is created at (13, 1).
    const CharacterPtr monster = CreateFighter(cfg->Icon, E_CharacterType::Monster, MonsterPos[slot] + Offstage);
    monster->SetModelSize(cfg->Zoom);
    monster->InitAttr(std::move(sheet));
    monster->InitSkillList(SkillFactory::ChangeToSkillCfg(cfg->Skill));
    _enemyList.push_back({monster, MonsterPos[slot]});
}

// A hero who is already there stays where he is: position counts only when he is created. His
// icon, attributes and skills are renewed either way.
void BattleManager::SpawnPlayer(Vec2 position) {
    const GameDataManager& role = GameDataManager::Instance();
    const PlayerSkinCfg* skin = PlayerSkinCfg::GetDataById(role.AvatarId);
    const std::string icon = skin ? skin->Icon : "";
    if (_player) {
        _player->RefreshIcon(icon);
    } else {
        _player = CreateFighter(icon, E_CharacterType::Hero, position);
    }
    // Must come before the next two steps, as both the sheet and the skill list read the suit
    // counts that it renews.
    RefreshSuit();
    _player->InitAttr(GetPlayerAttrContainer(role.PlayerLv));
    _player->InitSkillList(GetPlayerSkillList());
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerBattleSkillList);
}

// The team's empty places close up. Girls left without a place are logged and stay out.
void BattleManager::SpawnOwnGirls(std::span<const std::string> team, std::span<const Vec2> places) {
    // A team of "a", "" and "b" puts a in the first place and b in the second.
    const auto uids = Where(team, [](const std::string& uid) { return !uid.empty(); });
    for (std::size_t i = 0; i < uids.size(); ++i) {
        // The first girl without a place ends the loop, so hers is the only id logged.
        if (i >= places.size()) return AdvDebug::Error("队伍人数超出站位,Id:" + uids[i]);
        const BagItemPtr item = BagManager::Instance().GetBagItemByUniqueId(uids[i]);
        // Unlike an empty id, an id with no item in the bag uses up its place: the girls after it
        // do not move up.
        if (!item) continue;
        if (auto girl = CreateGirl(*item, Equipment::OfOwnGirl(*item), E_CharacterType::Hero, places[i])) _atkTeam.push_back(girl);
    }
}

// The girls join the enemy list as monsters do and scroll in to their slots. Here an empty entry
// keeps its slot empty, and girls beyond the last slot are dropped without a log entry. Their
// equipment comes from the opponent's data, not from the player's bag.
void BattleManager::SpawnOpposingGirls(const PlayerData& opponent) {
    for (std::size_t i = 0; i < opponent.GirlList.size() && i < MonsterPos.size(); ++i) {
        const BagItemPtr& item = opponent.GirlList[i];
        if (!item) continue;
        const BagItemList equipment = Equipment::OfGirl(*item, opponent.EquipItemList);
        if (auto girl = CreateGirl(*item, equipment, E_CharacterType::Monster, MonsterPos[i] + Offstage)) {
            _enemyList.push_back({girl, MonsterPos[i]});
        }
    }
}
