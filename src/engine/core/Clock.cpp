/*
 * Moves the game's clocks once per frame and hands out fixed steps from the scaled time.
 * BeginFrame comes first; TakeFixedStep can then be repeated until it returns false.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

double Clock::UnixTime() {
    if (const auto simulated = Instance()._simulatedUnixTime) return *simulated;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalDate Clock::Today() {
    const auto now = static_cast<std::time_t>(UnixTime());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

void Clock::BeginFrame(double elapsedSeconds) {
    // The calendar takes the whole elapsed time, before the clamp below.
    if (_simulatedUnixTime) *_simulatedUnixTime += elapsedSeconds;
    const double frame = std::clamp(elapsedSeconds, 0.0, LongestFrame);
    _unscaledDeltaTime = static_cast<float>(frame);
    _deltaTime = _unscaledDeltaTime * TimeScale;
    _unscaledTime += frame;
    _time += frame * TimeScale;
    ++_frameCount;
}

bool Clock::TakeFixedStep() {
    constexpr double RoundingSlack = 1e-6;
    // With scaled time at 0.05 two steps are due, and 0.01 stays for later frames.
    if (FixedTime() + FixedSeconds > _time + RoundingSlack) return false;
    ++_fixedSteps;
    return true;
}
