#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Singleton.h"

struct LocalDate {
    int Year, Month, Day;
    int DayOfWeek;  ///< 0 is Sunday.
};

/// The one source of time. Scaled time follows TimeScale; unscaled time does not.
class Clock : public Singleton<Clock> {
public:
    static constexpr float FixedStep = 0.02f;
    /// A longer frame (a suspend, a dragged window) counts as this long, which bounds the catch-up.
    static constexpr double LongestFrame = 1.0 / 3.0;

    static double Time() { return Instance()._time; }
    static double UnscaledTime() { return Instance()._unscaledTime; }
    /// Scaled time as of the latest fixed step.
    static double FixedTime() { return static_cast<double>(Instance()._fixedSteps) * FixedSeconds; }
    static float DeltaTime() { return Instance()._deltaTime; }
    static float UnscaledDeltaTime() { return Instance()._unscaledDeltaTime; }
    static int64_t FrameCount() { return Instance()._frameCount; }

    /// Seconds since 1970 in UTC.
    static double UnixTime();
    static LocalDate Today();

    /// From now on the calendar starts at that time and moves only with the frames.
    void Simulate(double unixTime) { _simulatedUnixTime = unixTime; }
    void BeginFrame(double elapsedSeconds);
    /// Takes one fixed step if one is due in this frame.
    bool TakeFixedStep();

    float TimeScale = 1;
    int TargetFrameRate = 60;

private:
    static constexpr double FixedSeconds = 0.02;

    double _time = 0;
    double _unscaledTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    int64_t _frameCount = 0;
    int64_t _fixedSteps = 0;
    std::optional<double> _simulatedUnixTime;
};
