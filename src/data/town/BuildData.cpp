/*
 * Turns the server's description of one production slot into a schedule and a state. Init copies
 * the values, drops the old timer and lets Schedule derive OnceTime and EndTime by building type.
 * If that succeeds, RefreshBuildState either marks the slot finished or announces it as running
 * and arms a timer. When the timer fires, the slot asks the server for the building's data again;
 * nothing here advances the counts locally.
 */
#include "data/town/BuildData.h"

#include <cmath>
#include <numeric>

#include "data/config/TownTables.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"

namespace {

constexpr int64_t DefaultRefreshSeconds = 3000;

float Attr(E_PlayerAttr attr) { return GameDataManager::Instance().GetPlayerAttr(attr); }

/// In whole seconds, since a float added to a Unix time would lose minutes.
int64_t TimeAfter(int64_t time, int64_t periods, float period) {
    // Both factors are held to 32-bit range, so their product is at most 2^62 in size and fits;
    // SaturatingAdd then guards the sum.
    return SaturatingAdd(time, Clamp<int64_t>(periods, INT32_MIN, INT32_MAX) * Saturate(period));
}

}  // namespace

void BuildData::Init(int slot, int id, int curCount, int targetCount, int64_t startTime,
                     std::optional<int64_t> refreshTime, E_BuildingType type) {
    Slot = slot;
    Id = id;
    CurCount = curCount;
    TargetCount = targetCount;
    StartTime = startTime;
    BuildingType = type;
    // Without a refresh time the slot gets one 3000 seconds from now. StartTimer counts down to
    // it, and the smithy and the library also reckon EndTime from it.
    _refreshTime = refreshTime.value_or(Util::GetTimestamp() + DefaultRefreshSeconds);

    // StartTimer overwrites the timer handle, so a timer from an earlier Init has to be removed
    // while the handle still refers to it.
    CancelBuild();
    State = E_BuildState::None;
    // When Schedule fails, State stays None, no event is raised and no timer runs; OnceTime and
    // EndTime keep their previous values.
    if (Schedule()) RefreshBuildState();
}

/// Works out the period and the end; false for a slot with nothing to do.
bool BuildData::Schedule() {
    switch (BuildingType) {
        case E_BuildingType::Bank: return ScheduleGathering(E_PlayerAttr::BankMaxNum);
        case E_BuildingType::TimberMill: return ScheduleGathering(E_PlayerAttr::TimberMillMaxNum);
        case E_BuildingType::Quarry: return ScheduleGathering(E_PlayerAttr::QuarryMaxNum);
        case E_BuildingType::GameLand: return ScheduleGathering(E_PlayerAttr::GameLandMaxNum);
        default: return ScheduleRecipe();
    }
}

bool BuildData::ScheduleRecipe() {
    const FormulaCfg* recipe = Id > 0 ? FormulaCfg::GetDataById(Id) : nullptr;
    if (!recipe) return false;
    const auto time = static_cast<float>(recipe->Time);
    // A speed of 0.25 turns 100 seconds into ceil(0.75 * 100) = 75. The canteen's attribute works
    // the other way: 0.5 lengthens 100 seconds to 150.
    const auto hastened = [time](E_PlayerAttr speed) { return std::ceil((1.0f - Attr(speed)) * time); };
    const int64_t ordered = TargetCount;

    // The server counts differently for each building; these follow it.
    switch (BuildingType) {
        case E_BuildingType::Smithy:
            OnceTime = hastened(E_PlayerAttr::SmithyMakeSpeed);
            // The unit in progress ends at the refresh time, so only the ones after it are added:
            // 5 ordered, 2 made and 60 seconds each give the refresh time plus 120.
            EndTime = TimeAfter(_refreshTime, ordered - CurCount - 1, OnceTime);
            return true;
        case E_BuildingType::Library:
            OnceTime = hastened(E_PlayerAttr::LibraryMakeSpeed);
            // CurCount plays no part here: 5 ordered always means 4 periods after the refresh
            // time.
            EndTime = TimeAfter(_refreshTime, ordered - 1, OnceTime);
            return true;
        case E_BuildingType::Canteen:
            OnceTime = (1.0f + Attr(E_PlayerAttr::CanteenBuffTime)) * time;
            EndTime = TimeAfter(StartTime, 1, OnceTime);
            return true;
        case E_BuildingType::WritingRoom:
            OnceTime = hastened(E_PlayerAttr::WritingRoomMakeSpeed);
            EndTime = TimeAfter(StartTime, ordered, OnceTime);
            return true;
        default: return false;
    }
}

bool BuildData::ScheduleGathering(E_PlayerAttr storageLimit) {
    const ArcAFKCfg* cfg = GatheringCfg();
    if (!cfg) return false;
    OnceTime = static_cast<float>(cfg->Speed) * 60.0f;
    // Replaces the target passed to Init; the storage limit decides when a gathering slot is full.
    TargetCount = Saturate(Attr(storageLimit));

    const int64_t step = GetBuildStepCount();
    // Rounds up, as a partly used last cycle still takes its full time: a limit of 100 at 30 per
    // cycle gives 129 / 30 = 4 cycles. A step of zero counts as one cycle, which avoids dividing
    // by zero.
    const int64_t cycles = step > 0 ? (TargetCount + step - 1) / step : 1;
    EndTime = TimeAfter(StartTime, cycles, OnceTime);
    return true;
}

const ArcAFKCfg* BuildData::GatheringCfg() const {
    const auto building = GameDataManager::Instance().GetBuildingData(static_cast<int>(BuildingType));
    if (!building) return nullptr;
    const ArcAFKCfg* cfg = ArcAFKCfg::GetExact(building->Id, building->Lv);
    if (!cfg) Console::Error("Building {} yields nothing at level {}", building->Id, building->Lv);
    return cfg;
}

int BuildData::GetBuildStepCount() const {
    const ArcAFKCfg* cfg = GatheringCfg();
    if (!cfg) return 0;
    return std::accumulate(cfg->ProductNumber.begin(), cfg->ProductNumber.end(), 0, SaturatingAdd<int>);
}

void BuildData::CancelBuild() { TimerManager::RemoveListener(_timer); }

void BuildData::RefreshBuildState() {
    // A slot runs only while both hold; passing the end or reaching the target is enough for
    // Success. An EndTime equal to now still counts as running.
    if (EndTime >= Util::GetTimestamp() && CurCount < TargetCount) {
        RefreshState();
        StartTimer();
    } else {
        State = E_BuildState::Success;
    }
}

void BuildData::RefreshState() {
    State = CurCount <= 0 ? E_BuildState::Running : E_BuildState::Running_CanGet;
    ActionManager::Instance().Invoke(EventKey::RefreshBuildData, {BuildingType});
}

void BuildData::StartTimer() {
    const auto delay = static_cast<float>(Util::GetTimeCountDownSeconds(_refreshTime));
    // The callback works on this slot through a bare pointer, and the handle kept here is what
    // CancelBuild needs to stop it.
    _timer = TimerManager::Instance().AddListener(this, delay, [this] { RefreshBuildingData(); });
}

void BuildData::RefreshBuildingData() const {
    GameClientManager::Instance().GetBuildInfos(static_cast<int>(BuildingType));
}
