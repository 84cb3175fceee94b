#pragma once

#include <memory>

#include "engine/core/Action.h"

/// One piece of scheduled work; times are in seconds.
class Timer {
public:
    /// An interval of 0 means none. A looping timer never completes.
    Timer(float totalTime, float intervalTime, bool loop, Action intervalAction = {}, Action completeAction = {});

    void Update(float deltaTime);
    /// Ends the timer without running anything more.
    void Cancel() { _isComplete = true; }

    bool IsComplete() const { return _isComplete; }
    /// Since the last interval, or since the start.
    float TimeCount() const { return _timeCount; }

private:
    float _totalTime;
    float _intervalTime;
    bool _loop;
    Action _intervalAction;
    Action _completeAction;
    float _timeCount = 0;
    bool _isComplete = false;
};

using TimerPtr = std::shared_ptr<Timer>;
