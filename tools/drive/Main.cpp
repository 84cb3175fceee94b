#include <iostream>
#include <iterator>

#include "drive/Script.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace {

constexpr int BadUsage = 2;
constexpr const char* Usage = "usage: drive [--settings FILE] [--data DIR] [--veteran] [--seed N] [--size WxH] SCRIPT";

SimulatedGame::Options ReadOptions(const CommandLine& line) {
    const auto seed = ParseNumber<uint64_t>(line.Value("--seed", "1"));
    const std::vector<std::string> size = Split(line.Value("--size", "540x960"), 'x');
    const int width = ParseNumber<int>(size.front()).value_or(0);
    const int height = ParseNumber<int>(size.back()).value_or(0);
    if (line.Operands.size() != 1 || !seed || size.size() != 2 || width <= 0 || height <= 0) throw std::runtime_error(Usage);
    return {line.Value("--settings"), line.Value("--data"), line.Has("--veteran"), *seed, width, height};
}

}  // namespace

int main(int argc, char** argv) {
    int failure = BadUsage;
    try {
        const CommandLine line(argc, argv, {"--settings", "--data", "--seed", "--size"}, {"--veteran"});
        const SimulatedGame::Options options = ReadOptions(line);
        SimulatedGame game(options);
        failure = EXIT_FAILURE;

        Script script(game, options.Seed);
        if (line.Operands.front() == "-") {
            script.Run(std::string(std::istreambuf_iterator<char>(std::cin), {}));
        } else {
            script.RunFile(line.Operands.front());
        }
        game.Step();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
        return failure;
    }
}
