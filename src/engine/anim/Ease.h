#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutCirc, OutBack };

/// Maps a share of the time, from 0 to 1, to a share of the way.
float Evaluate(Ease ease, float time);
