#pragma once

#include <string_view>

#include "drive/SimulatedGame.h"

struct FrameCost {
    /// Update, layout and batching: the frame up to what it hands to GL.
    double OwnWork = 0;
    /// With GL's drawing, to the last pixel.
    double Whole = 0;
    int DrawCalls = 0;
};

/// Runs and draws one frame of the game. The server's time is left out, as a real client does not wait for it.
FrameCost TimeFrame(SimulatedGame& game);

/// Plays journey lines; `include` takes the steps that the journeys share.
void Play(SimulatedGame& game, std::string_view lines);
