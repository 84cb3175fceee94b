/*
 * Measures the time since Init on the steady clock, which changes to the system's time do not
 * move. Each getter refreshes the value while the watch runs and repeats the last one after Stop.
 */
#include "framework/GameElapsedTime.h"

using namespace std::chrono_literals;

void GameElapsedTime::Init() { Instance()._runningSince = std::chrono::steady_clock::now(); }

void GameElapsedTime::Stop() {
    // Must come before the reset, which discards the starting point.
    Update();
    Instance()._runningSince.reset();
}

int64_t GameElapsedTime::GetElapsedTicks() { return Update() / 100ns; }
// Whole seconds only: 1999 ms gives 1.
int GameElapsedTime::GetElapsedSeconds() { return static_cast<int>(Update() / 1s); }
int64_t GameElapsedTime::GetElapsedMilliseconds() { return Update() / 1ms; }

std::chrono::nanoseconds GameElapsedTime::Update() {
    GameElapsedTime& watch = Instance();
    if (watch._runningSince) watch._elapsed = std::chrono::steady_clock::now() - *watch._runningSince;
    return watch._elapsed;
}
