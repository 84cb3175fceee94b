/*
 * Holds every scheduled timer and advances them all on each fixed step. Callers share the timer
 * with its entry, and cancelling merely marks it; the entry leaves the list at the end of the next
 * pass. Actions may therefore add or cancel timers while a pass is running.
 */
#include "framework/TimerManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

TimerPtr TimerManager::AddListener(const Object* owner, float totalTime, Action action) {
    return Add(owner, Timer(totalTime, 0, false, {}, std::move(action)));
}

TimerPtr TimerManager::AddLoopListener(const Object* owner, float intervalTime, Action intervalAction) {
    // The total of 1 has no effect, since a looping timer does not end by running out.
    return Add(owner, Timer(1, intervalTime, true, std::move(intervalAction)));
}

TimerPtr TimerManager::AddListener(const Object* owner, float totalTime, float intervalTime, Action intervalAction,
                                   Action completeAction) {
    return Add(owner, Timer(totalTime, intervalTime, false, std::move(intervalAction), std::move(completeAction)));
}

TimerPtr TimerManager::Add(const Object* owner, Timer timer) {
    return _timerActions.emplace_back(Entry{owner, std::make_shared<Timer>(std::move(timer))}).Work;
}

void TimerManager::RemoveListener(TimerPtr& timer) {
    // The entry holds its own reference, so dropping the caller's alone would leave the timer
    // running.
    if (timer) timer->Cancel();
    timer.reset();
}

void TimerManager::ClearActions() {
    for (const Entry& entry : _timerActions) entry.Work->Cancel();
}

size_t TimerManager::Count() const {
    return static_cast<size_t>(std::ranges::count(_timerActions, false, &Entry::IsOver));
}

void TimerManager::FixedUpdate() {
    // At a time scale of 2 the passes come twice as often in real time, so each counts for half a
    // step.
    const float step = Clock::FixedStep / Clock::Instance().TimeScale;  // steps are counted in scaled time
    // By position, since a timer that an action adds is ticked in the same pass. Nothing leaves until the pass is over.
    for (size_t i = 0; i < _timerActions.size(); ++i) {
        if (_timerActions[i].IsOver()) continue;
        // Refers to the shared timer and not to its entry, because an action that adds a timer can
        // reallocate the list during the update.
        Timer& timer = *_timerActions[i].Work;
        Guard("a timer", [&] { timer.Update(step); });
    }
    std::erase_if(_timerActions, [](const Entry& entry) { return entry.IsOver(); });
}
