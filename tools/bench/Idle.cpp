#include <fmt/core.h>

#include "bench/Frame.h"
#include "bench/Plan.h"
#include "bench/Report.h"
#include "bench/Samples.h"
#include "drive/Stats.h"

namespace {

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
    game.Run(plan.HourSeconds);
    const Stats first = Stats::Measure();
    game.Run(7 * plan.HourSeconds);
    const Stats eighth = Stats::Measure();
    const double speed = 8 * plan.HourSeconds / (watch.Milliseconds() / 1000);

    Report("idle play without drawing", fmt::format("{:.0f} times real time", speed), "200 times", speed >= 200);
    ReportGrowth("nodes", first.Nodes, eighth.Nodes);
    ReportGrowth("timers", first.Timers, eighth.Timers);
    ReportGrowth("tweens", first.Tweens, eighth.Tweens);
    ReportGrowth("listeners", first.Listeners, eighth.Listeners);
    const double growth = eighth.ResidentMegabytes / first.ResidentMegabytes - 1;
    Report("idle: memory from the first to the eighth hour",
           fmt::format("{:.1f} -> {:.1f} MB ({:+.1f}%)", first.ResidentMegabytes, eighth.ResidentMegabytes, growth * 100),
           "2%", growth < 0.02);
}
