#pragma once

#include <string>

#include "data/player/GameDataManager.h"
#include "engine/core/Text.h"
#include "framework/TextHandle.h"

/// The floor to fight next; 0 for a tower that the server has not named.
inline int CurrentFloor(int towerId) {
    const auto& floors = GameDataManager::Instance().TowerMaxLayerDict;
    const auto found = floors.find(towerId);
    return found == floors.end() ? 0 : found->second;
}

inline std::string FloorName(int floor) { return Format(TextHandle::GetText("第{0}层"), floor); }
