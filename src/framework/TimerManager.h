#pragma once

#include <cstddef>
#include <vector>

#include "framework/MonoSingleton.h"
#include "framework/Timer.h"

/// Runs delayed and repeated work on the fixed step, in unscaled seconds. A timer dies with its owner;
/// one without an owner (nullptr) lasts until it completes or is removed.
class TimerManager : public MonoSingleton<TimerManager> {
public:
    static std::string NodeName() { return "TimeManager"; }

    TimerPtr AddListener(const Object* owner, float totalTime, Action action);
    TimerPtr AddLoopListener(const Object* owner, float intervalTime, Action intervalAction);
    TimerPtr AddListener(const Object* owner, float totalTime, float intervalTime, Action intervalAction,
                         Action completeAction);
    /// Stops the timer, if there is one, and clears the caller's reference.
    static void RemoveListener(TimerPtr& timer);
    void ClearActions();

    /// The timers that are still running.
    size_t Count() const;

private:
    struct Entry {
        Owner Holder;
        TimerPtr Work;

        bool IsOver() const { return Work->IsComplete() || Holder.IsGone(); }
    };

    void FixedUpdate() override;
    TimerPtr Add(const Object* owner, Timer timer);

    std::vector<Entry> _timerActions;
};
