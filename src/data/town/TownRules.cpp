/*
 * Sorts the building types into kinds and reads their present limits from the player's attributes.
 * AttrsOf is the table behind the slot, workplace, order and speed queries, while Record gives
 * access to the building's own data. Nothing is cached here, so each call reflects the moment it
 * is made. A new building type needs a row in AttrsOf and a place in AllBuildings, and in
 * IsWorkshop or Gathers if it belongs to either kind.
 */
#include "data/town/TownRules.h"

#include <algorithm>

#include "data/config/CfgHandle.h"
#include "data/config/TownTables.h"
#include "data/player/GameDataManager.h"
#include "data/progress/UnlockManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "framework/TextHandle.h"
#include "framework/Util.h"

namespace TownRules {
namespace {

/// Which town attributes belong to a building; only workshops have the last three.
struct BuildingAttrs {
    E_PlayerAttr Workplaces{}, Slots{}, LargestOrder{}, Speed{};
};

// The values in a row follow the member order of BuildingAttrs. Members left out are zero, which
// is why LargestOrder tests the kind of building before it reads its attribute.
BuildingAttrs AttrsOf(E_BuildingType type) {
    switch (type) {
        using enum E_BuildingType;
        using enum E_PlayerAttr;
        case Smithy: return {SmithyMonsterGirlNum, SmithyMakeposition, SmithyMaxMakeNum, SmithyMakeSpeed};
        case Library: return {LibraryMonsterGirlNum, LibraryMakeposition, LibraryMaxMakeNum, LibraryMakeSpeed};
        case WritingRoom: return {WritingRoomMonsterGirlNum, WritingRoomMakeposition, WritingRoomMaxMakeNum, WritingRoomMakeSpeed};
        case Canteen: return {CanteenMonsterGirlNum};
        case Bank: return {BankMonsterGirlNum};
        case TimberMill: return {TimberMillMonsterGirlNum};
        case Quarry: return {QuarryMonsterGirlNum};
        case GameLand: return {GameLandMonsterGirlNum};
        default: return {};
    }
}

float ValueOf(E_PlayerAttr attr) { return GameDataManager::Instance().GetPlayerAttr(attr); }

}  // namespace

// The canteen belongs neither here nor in Gathers: it works from a recipe, but has no attributes
// for slots or order size.
bool IsWorkshop(E_BuildingType type) {
    using enum E_BuildingType;
    return type == Smithy || type == Library || type == WritingRoom;
}

bool Gathers(E_BuildingType type) {
    using enum E_BuildingType;
    return type == Bank || type == TimberMill || type == Quarry || type == GameLand;
}

bool IsUnlocked(E_BuildingType type) {
    return UnlockManager::Instance().IsUnlock(E_FunctionType::Building, {static_cast<int>(type)});
}

std::shared_ptr<BuildingData> Record(E_BuildingType type) {
    return GameDataManager::Instance().GetBuildingData(static_cast<int>(type));
}

// Zero also stands for a building that has no record yet.
int Level(E_BuildingType type) {
    const auto building = Record(type);
    return building ? building->Lv : 0;
}

std::string BuildingName(E_BuildingType type, int level) {
    const ArchitectureCfg* cfg = CfgHandle::GetArcCfg(static_cast<int>(type), level);
    return cfg ? TextHandle::GetText(cfg->Name) : "";
}

int OpenSlots(E_BuildingType type) { return Saturate(ValueOf(AttrsOf(type).Slots)); }

int OpenWorkplaces(E_BuildingType type) { return Saturate(ValueOf(AttrsOf(type).Workplaces)); }

int LargestOrder(E_BuildingType type) { return IsWorkshop(type) ? Saturate(ValueOf(AttrsOf(type).LargestOrder)) : 1; }

float MakeSpeed(E_BuildingType type) { return ValueOf(AttrsOf(type).Speed); }

// Goes by the recipe id alone, so a finished order still counts while its slot keeps the id. An
// empty slot list gives false.
bool HasOrder(const BuildingData& building) {
    return std::ranges::any_of(building.BuildList, [](const auto& slot) { return slot->Id > 0; });
}

bool HasOutput(const BuildData& slot) {
    return slot.State == E_BuildState::Running_CanGet || slot.State == E_BuildState::Success;
}

// At time 1000, an end of 1060 gives 60 and an end of 940 gives 0.
int64_t SecondsUntil(int64_t endTime) { return std::max<int64_t>(endTime - Util::GetTimestamp(), 0); }

E_BuildingType WorkplaceOf(const std::string& girlUid) {
    E_BuildingType workplace = E_BuildingType::None;
    // The search does not stop at a match; if a girl were listed in two buildings, the later one
    // in AllBuildings would be returned.
    for (const E_BuildingType type : AllBuildings) {
        const auto building = Record(type);
        if (building && Contains(building->GirlList, girlUid)) workplace = type;
    }
    return workplace;
}

}  // namespace TownRules
