/*
 * Plays one script against a simulated game, read from a file or, for "-", from standard input.
 * The options are checked first, and a spoiled request is set up before the game is made, so that
 * requests sent while it starts are counted and watched too. Once the script has ended, the
 * recovery check runs if a request was spoiled, and then the paths of the requests are written out
 * if asked for.
 */
#include <fstream>
#include <iostream>
#include <iterator>

#include "drive/Recovery.h"
#include "drive/ReplySpoiler.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace {

constexpr int BadUsage = 2;
constexpr const char* Usage =
    "usage: drive [--settings FILE] [--data DIR] [--veteran] [--seed N] [--size WxH] [--spoil PLACE:FAULT[:SECONDS]] "
    "[--requests FILE] SCRIPT";

SimulatedGame::Options ReadOptions(const CommandLine& line) {
    const auto seed = ParseNumber<uint64_t>(line.Value("--seed", "1"));
    const std::vector<std::string> size = Split(line.Value("--size", "540x960"), 'x');
    const int width = ParseNumber<int>(size.front()).value_or(0);
    const int height = ParseNumber<int>(size.back()).value_or(0);
    // A size without an 'x' has the same part at the front and the back, so "540" is caught by the
    // count of parts. Text that is no number has become 0 and fails the range check.
    if (line.Operands.size() != 1 || !seed || size.size() != 2 || width <= 0 || height <= 0) throw std::runtime_error(Usage);
    return {line.Value("--settings"), line.Value("--data"), line.Has("--veteran"), *seed, width, height};
}

/// "12:drop" spoils the thirteenth request of the run; "3:delay:5" holds the fourth one's reply for 5 seconds.
void ReadSpoil(const std::string& option) {
    const std::vector<std::string> parts = Split(option, ':');
    const auto place = ParseNumber<size_t>(parts.front());
    const auto fault = parts.size() > 1 ? ReplySpoiler::FaultNamed(parts[1]) : std::nullopt;
    // Without a third part the delay is 0, but one that is no number, as in "3:delay:x", leaves
    // this empty and is refused below.
    const auto seconds = parts.size() > 2 ? ParseNumber<float>(parts[2]) : std::optional(0.0f);
    if (!place || !fault || parts.size() > 3 || !seconds) throw std::runtime_error(Usage);
    ReplySpoiler::ThisRun.Place = place;
    ReplySpoiler::ThisRun.Spoil = {*fault, *seconds};
}

void WriteRequests(const std::string& file) {
    std::ofstream out(file);
    for (const std::string& path : ReplySpoiler::ThisRun.Paths) out << path << '\n';
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) {
    // Stays BadUsage until the game is made, so whatever throws before that, its constructor
    // included, exits with 2.
    int failure = BadUsage;
    try {
        const CommandLine line(argc, argv, {"--settings", "--data", "--seed", "--size", "--spoil", "--requests"},
                               {"--veteran"});
        const SimulatedGame::Options options = ReadOptions(line);
        if (line.Has("--spoil")) {
            ReadSpoil(line.Value("--spoil"));
            WatchSpoiledReply();
        }
        SimulatedGame game(options);
        failure = EXIT_FAILURE;

        Script script(game, options.Seed);
        try {
            if (line.Operands.front() == "-") {
                script.Run(std::string(std::istreambuf_iterator<char>(std::cin), {}));
            } else {
                script.RunFile(line.Operands.front());
            }
            // Skipped when the script is abandoned. That is caught here, apart from other
            // exceptions, so that the checks below still run.
            game.Step();
        } catch (const Script::Abandoned& abandoned) {
            Console::Info("after the spoiled request, the journey stops at {}", abandoned.what());
        }
        if (line.Has("--spoil")) CheckRecovery(game, script);
        if (line.Has("--requests")) WriteRequests(line.Value("--requests"));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
        return failure;
    }
}
