#pragma once

#include "drive/Script.h"

/// Before such a run: notes what the spoiled reply does straight away.
void WatchSpoiledReply();

/// After a run whose numbered request was spoiled (ReplySpoiler::ThisRun): checks that the game has come through it,
/// with no curtain left up and no request left waiting, or with the network-failure dialog after a dropped
/// connection; and that after a restart and a login it holds what the server holds. Throws, saying what is wrong.
void CheckRecovery(SimulatedGame& game, Script& script);
