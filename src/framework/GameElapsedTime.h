#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Singleton.h"

/// A stopwatch for the whole process, started at wake.
class GameElapsedTime : public Singleton<GameElapsedTime> {
public:
    static void Init();
    static void Stop();

    /// Ticks are 100 ns.
    static int64_t GetElapsedTicks();
    static int GetElapsedSeconds();
    static int64_t GetElapsedMilliseconds();

private:
    static std::chrono::nanoseconds Update();

    std::optional<std::chrono::steady_clock::time_point> _runningSince;
    std::chrono::nanoseconds _elapsed{};
};
