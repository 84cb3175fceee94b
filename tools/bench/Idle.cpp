#include <fmt/core.h>

#include <algorithm>

#include "bench/Frame.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/Samples.h"
#include "drive/Stats.h"

namespace {

/// The least of each count, second by second, over so many seconds: the battle's waves come and go, but what leaks
/// stays.
Stats Baseline(SimulatedGame& game, double seconds) {
    Stats least = Stats::Measure();
    for (int second = 0; second < seconds; ++second) {
        game.Run(1);
        const Stats now = Stats::Measure();
        least = {std::min(least.Nodes, now.Nodes), std::min(least.Timers, now.Timers),
                 std::min(least.Tweens, now.Tweens), std::min(least.Listeners, now.Listeners), now.ResidentMegabytes};
    }
    return least;
}

void ReportGrowth(std::string_view what, size_t first, size_t eighth) {
    Report(fmt::format("idle: {} from the first to the eighth hour", what), fmt::format("{} -> {}", first, eighth),
           "no growth", eighth <= first);
}

}  // namespace

// The level screen's battle going on by itself for eight hours, undrawn, as fast as it can be simulated.
void MeasureIdle(const Plan& plan) {
    SimulatedGame game({.Veteran = true});
    Play(game, "include steps/veteran.drive");
    const Stopwatch watch;
    const double window = std::min(60.0, plan.HourSeconds / 4);
    game.Run(plan.HourSeconds - window);
    const Stats first = Baseline(game, window);
    game.Run(7 * plan.HourSeconds - window);
    const Stats eighth = Baseline(game, window);
    const double speed = 8 * plan.HourSeconds / (watch.Milliseconds() / 1000);

    Report("idle play without drawing", fmt::format("{:.0f} times real time", speed), "200 times", speed >= 200);
    ReportGrowth("nodes", first.Nodes, eighth.Nodes);
    ReportGrowth("timers", first.Timers, eighth.Timers);
    ReportGrowth("tweens", first.Tweens, eighth.Tweens);
    ReportGrowth("listeners", first.Listeners, eighth.Listeners);
    const double growth = eighth.ResidentMegabytes / first.ResidentMegabytes - 1;
    Report(
        "idle: memory from the first to the eighth hour",
        fmt::format("{:.1f} -> {:.1f} MB ({:+.1f}%)", first.ResidentMegabytes, eighth.ResidentMegabytes, growth * 100),
        "2%", growth < 0.02);
}
