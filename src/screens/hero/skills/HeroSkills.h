#pragma once

#include "data/player/SkillServerData.h"

class Sprite;
struct SkillXCostCfg;

/// What the screens need to know about the hero's skills. A record of level 0 is a skill not learned yet.
namespace HeroSkills {

/// By the value of the skill popup's dropdown.
enum class Order { QualityAscending, QualityDescending, LevelAscending, LevelDescending };

/// The store's own records, then one of level 0 for every other skill there is.
SkillDataList All();
/// Learned skills come first. A value that names no order changes nothing.
SkillDataList Sorted(SkillDataList skills, Order order);

/// Null at the top level.
const SkillXCostCfg* NextCost(const SkillServerData& skill);
bool CanLevelUp(const SkillServerData& skill);

const Sprite* Frame(int id, int lv);
/// The frame of the level to be reached next, or at the top level the skill's own.
const Sprite* NextFrame(const SkillServerData& skill);

}  // namespace HeroSkills
