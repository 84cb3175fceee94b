#pragma once

#include "bench/Samples.h"

/// Draws three full-window pictures over each other in a bare engine, timing each frame: what software GL takes to
/// fill the window three times, against which a game frame is weighed.
Samples TimeThreeLayers(int frames);
