#pragma once

#include <cstddef>

/// How much the running client holds. Over a long idle run none of it should grow.
struct Stats {
    static Stats Measure();
    /// The most that the process has held in memory so far, in megabytes.
    static double PeakResidentMegabytes();

    size_t Nodes = 0, Timers = 0, Tweens = 0, Listeners = 0;
    double ResidentMegabytes = 0;
};
