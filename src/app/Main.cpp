/*
 * Parses the command line, opens the stores that the game needs, then runs the frame loop until
 * the window closes or the engine quits. Errors thrown on the way are caught in main, printed and
 * turned into an exit code.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>

#include "app/AppEntry.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/host/Window.h"
#include "engine/io/Credentials.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int BadUsage = 2;

// An empty XDG_DATA_HOME counts as unset, as the XDG rules ask. Without HOME the folder is
// relative to the working directory.
std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "mossvale";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/mossvale";
}

void Configure(const CommandLine& options) {
    if (!options.Has("--settings") || !options.Operands.empty()) {
        throw std::runtime_error("usage: game --settings FILE [--data DIR]");
    }
    Settings::Instance().Load(options.Value("--settings"));
    const std::filesystem::path data = options.Value("--data", DefaultDataFolder());
    Preferences::Instance().Open(data);
    Credentials::Instance().Open(data, Credentials::Storage::KeyringOrFile);
    Random::Seed(std::random_device()());
}

// The locals are destroyed in reverse order, so the renderer goes before its window.
void Play(Engine& engine) {
    Window window("苔谷物语", 540, 960);
    Renderer renderer;
    AudioDevice::Instance().Open();
    AppEntry::Launch();

    auto lastFrame = std::chrono::steady_clock::now();
    while (window.PumpEvents() && !Engine::IsQuitting()) {
        const auto now = std::chrono::steady_clock::now();
        // The exchange returns the previous frame's time while storing the new one. Frames at
        // 1.000 s and 1.016 s pass 0.016 to the engine.
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        // A hidden window skips the drawing, but the game goes on ticking.
        if (window.IsVisible()) renderer.Draw();
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Writing to a connection that the peer has closed then fails with an error instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    Engine engine;
    // A throw from Configure, a bad settings file included, exits with 2; from Play on, it exits
    // with EXIT_FAILURE.
    int failure = BadUsage;
    try {
        Configure(CommandLine(argc, argv, {"--settings", "--data"}, {}));
        failure = EXIT_FAILURE;
        Play(engine);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
        return failure;
    }
}
