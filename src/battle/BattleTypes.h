#pragma once

#include <memory>
#include <vector>

class Buff;
class Character;
class EffectCtrl;
class Skill;

// Any hit can kill, clear buffs or rerun a skill, so whatever is running is pinned by one of these.
using BuffPtr = std::shared_ptr<Buff>;
using CharacterPtr = std::shared_ptr<Character>;
using EffectPtr = std::shared_ptr<EffectCtrl>;
using SkillPtr = std::shared_ptr<Skill>;
using CharacterList = std::vector<CharacterPtr>;

// A fighter's side: the player's own girls are Hero, an opponent's are Monster.
enum class E_CharacterType { Hero, Monster };

// Damage of origin Other raises neither AttackHit nor OwnerHurt.
enum class E_DamageOriginType { Attack, Skill, Other };
