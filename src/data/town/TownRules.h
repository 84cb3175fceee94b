#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/town/BuildingData.h"

/// What sets the buildings apart, and what their levels and workers allow at present.
namespace TownRules {

inline constexpr E_BuildingType AllBuildings[] = {
    E_BuildingType::Smithy,      E_BuildingType::Library,    E_BuildingType::Canteen, E_BuildingType::Bank,
    E_BuildingType::WritingRoom, E_BuildingType::TimberMill, E_BuildingType::Quarry,  E_BuildingType::GameLand};

/// Makes recipes to order, in several slots.
bool IsWorkshop(E_BuildingType type);
/// Fills a store by itself.
bool Gathers(E_BuildingType type);

bool IsUnlocked(E_BuildingType type);
/// Null until the server has described the building.
std::shared_ptr<BuildingData> Record(E_BuildingType type);
int Level(E_BuildingType type);
std::string BuildingName(E_BuildingType type, int level);

int OpenSlots(E_BuildingType type);
int OpenWorkplaces(E_BuildingType type);
/// The most units of one order; the canteen serves one dish at a time.
int LargestOrder(E_BuildingType type);
/// The share of a recipe's time that the building saves.
float MakeSpeed(E_BuildingType type);

bool HasOrder(const BuildingData& building);
bool HasOutput(const BuildData& slot);
/// Stops at zero.
int64_t SecondsUntil(int64_t endTime);
/// None for a girl who works nowhere.
E_BuildingType WorkplaceOf(const std::string& girlUid);

}  // namespace TownRules
