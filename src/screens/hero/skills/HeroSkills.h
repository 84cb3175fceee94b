#pragma once

#include <string>

#include "data/player/SkillServerData.h"

class Sprite;
struct SkillCfg;
struct SkillXCostCfg;

/// What the screens need to know about the hero's skills. A record of level 0 is a skill not learned yet.
namespace HeroSkills {

constexpr int SlotCount = 6;

/// By the value of the skill popup's dropdown.
enum class Order { QualityAscending, QualityDescending, LevelAscending, LevelDescending };

/// The store's own records, then one of level 0 for every other skill there is.
SkillDataList All();
/// Learned skills come first. A value that names no order changes nothing.
SkillDataList Sorted(SkillDataList skills, Order order);

/// Null for an empty slot. Slots count from 1.
SkillDataPtr GetEquipSkill(int slot);
/// Records that the server has put a skill into a slot, whose old skill leaves it, or with slot 0 has taken it out.
void MoveToSlot(int id, int slot);

/// The row of the skill's level, or of the first for one not learned yet.
const SkillCfg* CfgOf(const SkillServerData& skill);
/// Null at the top level.
const SkillXCostCfg* NextCost(const SkillServerData& skill);
bool CanLevelUp(const SkillServerData& skill);

/// "等级 12"
std::string LevelText(int lv);
const Sprite* Icon(const SkillServerData& skill);
const Sprite* Frame(int id, int lv);
/// The frame of the level to be reached next, or at the top level the skill's own.
const Sprite* NextFrame(const SkillServerData& skill);

}  // namespace HeroSkills
