#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"
#include "framework/Timer.h"

/// Shortcuts to the main balances in the bag, the capture switch and the fighters' ids.
class GameManager : public Singleton<GameManager> {
public:
    bool Seize = false;  ///< whether won waves are followed by a capture

    int64_t Gold() const;
    int64_t Diamond() const;
    int64_t Capture() const;
    int64_t Exp() const;

    int64_t GetUniqueId() { return ++_id; }

    /// Start and stop a heartbeat.
    void EnterGame();
    void ExitGame();

    /// The server holds the whole record, so there is nothing to load or save here.
    void LoadRecord() {}
    void Save() {}

private:
    TimerPtr _heartTimer;
    int64_t _id = 0;
};
