#include "framework/Timer.h"

#include <utility>

Timer::Timer(float totalTime, float intervalTime, bool loop, Action intervalAction, Action completeAction)
    : _totalTime(totalTime),
      _intervalTime(intervalTime),
      _loop(loop),
      _intervalAction(std::move(intervalAction)),
      _completeAction(std::move(completeAction)) {}

void Timer::Update(float deltaTime) {
    if (deltaTime == 0 || _isComplete) return;
    _timeCount += deltaTime;

    if (_intervalTime == 0) {
        if (_timeCount >= _totalTime) _totalTime -= _timeCount;
    } else if (_timeCount >= _intervalTime) {
        // One interval a step at most, so a backlog is worked off gradually. The total is spent by all that was
        // counted, backlog included, so a timer that falls behind ends early rather than late.
        _totalTime -= _timeCount;
        _timeCount -= _intervalTime;
        if (_intervalAction) _intervalAction();
    }

    if (_loop || _isComplete || _totalTime > 0) return;
    _isComplete = true;  // first, so that an action that throws does not run again
    if (_completeAction) _completeAction();
}
