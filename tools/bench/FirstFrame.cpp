#include <fmt/core.h>

#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/Samples.h"
#include "drive/SimulatedGame.h"
#include "engine/render/Renderer.h"

// From the start of the client, window and GL included, to its first frame drawn. This must come first in the
// process, before anything has loaded the GL driver. The server is started beforehand: it is not the client's time.
void MeasureFirstFrame() {
    const TemporaryFolder folder;
    const StandinProcess server(folder.Path / "standin", false);
    const Stopwatch watch;
    SimulatedGame game({.SettingsFile = server.SettingsFile, .DataFolder = folder.Path});
    game.Step();
    Renderer& renderer = game.GetRenderer();
    renderer.Draw();
    renderer.Finish();
    const double seconds = watch.Milliseconds() / 1000;
    Report("first frame", fmt::format("{:.2f} s", seconds), "0.5 s", seconds <= 0.5);
}
