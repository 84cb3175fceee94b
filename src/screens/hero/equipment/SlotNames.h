#pragma once

#include <string_view>
#include <utility>

#include "data/config/Enums.h"

/// What the equipment slots are called in the names of widgets.
inline constexpr std::pair<E_SlotType, std::string_view> SlotNames[] = {
    {E_SlotType::Weapon, "Weapon"},       {E_SlotType::Armor, "Armor"},       {E_SlotType::Pants, "Pants"},
    {E_SlotType::Gloves, "Gloves"},       {E_SlotType::Helmet, "Helmet"},     {E_SlotType::Boots, "Boots"},
    {E_SlotType::Necklace, "Necklace"},   {E_SlotType::Ring, "Ring"},         {E_SlotType::GirlWeapon, "GirlWeapon"},
    {E_SlotType::GirlArmor, "GirlArmor"}, {E_SlotType::GirlRing, "GirlRing"},
};

/// Empty for a number that is no slot.
constexpr std::string_view NameOf(E_SlotType slot) {
    for (const auto& [type, name] : SlotNames) {
        if (type == slot) return name;
    }
    return "";
}
