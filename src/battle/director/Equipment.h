#pragma once

#include <array>
#include <vector>

#include "data/config/Enums.h"
#include "data/items/BagItem.h"
#include "engine/core/OrderedMap.h"

struct EquipSuitCfg;

// Who wears what, and which suit bonuses that earns.
namespace Equipment {

// The store files the girls' pieces under further slots; those are not the hero's.
inline constexpr std::array HeroSlots{E_SlotType::Weapon, E_SlotType::Armor, E_SlotType::Pants, E_SlotType::Gloves,
    E_SlotType::Helmet, E_SlotType::Boots, E_SlotType::Necklace, E_SlotType::Ring};

// Suit id -> pieces worn, in the order in which the suits were met.
using SuitCounts = OrderedMap<int, int>;
enum class SuitBonus { Attributes = 1, Skills = 2 };

// In slot order.
BagItemList OfHero();
BagItemList OfOwnGirl(const BagItem& girl);
// Her pieces among the given items: for each of her ids, every item with that id.
BagItemList OfGirl(const BagItem& girl, const BagItemList& items);

SuitCounts CountSuits(const BagItemList& items);
// Of each suit, the best row that its count reaches, if that row gives this kind of bonus.
std::vector<const EquipSuitCfg*> SuitRows(const SuitCounts& counts, SuitBonus bonus);

// The row that an "id,level" cell names; null when there is none.
const SkillCfg* AttackSkill(const std::vector<int>& idAndLevel);

}  // namespace Equipment
