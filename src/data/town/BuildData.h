#pragma once

#include <cstdint>
#include <optional>

#include "data/config/Enums.h"
#include "engine/core/Object.h"
#include "framework/Timer.h"

struct ArcAFKCfg;

enum class E_BuildState { None, Running, Running_CanGet, Success };

/// One production slot. It works out when it will be finished, and while running asks the server again when due.
class BuildData : public Object {
public:
    int Slot = 0;
    int Id = 0;           ///< the recipe; 0 or less is idle, except in buildings that produce by themselves
    int TargetCount = 0;  ///< units ordered, or the storage limit
    int CurCount = 0;     ///< units waiting to be collected
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    float OnceTime = 0;  ///< seconds per unit or production cycle
    E_BuildState State = E_BuildState::None;
    E_BuildingType BuildingType = E_BuildingType::None;

    void Init(int slot, int id, int curCount, int targetCount, int64_t startTime, std::optional<int64_t> refreshTime,
              E_BuildingType type);
    /// Units per cycle of a building that produces by itself.
    int GetBuildStepCount() const;
    void CancelBuild();

private:
    bool Schedule();
    bool ScheduleRecipe();
    bool ScheduleGathering(E_PlayerAttr storageLimit);
    const ArcAFKCfg* GatheringCfg() const;

    void RefreshBuildState();
    void StartTimer();
    void RefreshState();
    void RefreshBuildingData() const;

    int64_t _refreshTime = 0;
    TimerPtr _timer;
};
