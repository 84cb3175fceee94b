/*
 * Steps, prepares and submits one frame of a game under a single stopwatch, and runs script text
 * as if it stood in the journeys' folder.
 */
#include "bench/Frame.h"

#include "bench/Samples.h"
#include "drive/Script.h"
#include "engine/render/Renderer.h"

/// The journeys' folder in the sources; the build writes it.
extern const char* const JourneysFolder;

FrameCost TimeFrame(SimulatedGame& game) {
    Renderer& renderer = game.GetRenderer();
    game.AwaitReplies();
    FrameCost cost;
    const Stopwatch watch;
    game.Step();
    renderer.Prepare();
    // Whole is read later from the same watch, so it includes this time.
    cost.OwnWork = watch.Milliseconds();
    renderer.Submit();
    renderer.Finish();
    cost.Whole = watch.Milliseconds();
    cost.DrawCalls = renderer.DrawCalls();
    return cost;
}

void Play(SimulatedGame& game, std::string_view lines) {
    Script(game).Run(lines, std::filesystem::path(JourneysFolder) / "bench.drive");
}
