#include <fmt/core.h>

#include "bench/Measurements.h"
#include "bench/Report.h"
#include "drive/Stats.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Console.h"

// Measures the client's speed and appetite, one figure a line. It is a benchmark: a missed figure is reported, and
// only a fault fails the run. --brief runs each measurement for a moment, to show that all of them work.
int main(int argc, char** argv) {
    try {
        const CommandLine line(argc, argv, {}, {"--brief"});
        if (!line.Operands.empty()) throw std::runtime_error("usage: bench [--brief]");
        const Plan plan = line.Has("--brief") ? Plan::Brief() : Plan();
        // The client's log would bury the figures; its warnings and errors still show.
        Console::Redirect([](Console::Level level, std::string_view text) {
            if (level != Console::Level::Info) fmt::print(stderr, "{}\n", text);
        });

        MeasureFirstFrame();
        MeasureFight(plan);
        MeasureIdle(plan);
        MeasureBag(plan);
        MeasureEntry(plan);
        const double peak = Stats::PeakResidentMegabytes();
        Report("resident memory, most of the whole run", fmt::format("{:.0f} MB", peak), "250 MB", peak <= 250);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
