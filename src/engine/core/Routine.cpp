#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    WaitFrame = Clock::FrameCount();
    WakeTime = Clock::Time() + wait.Count;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    Guard("a routine", [] { throw; });
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

void Routine::ResumeIfDue() {
    const promise_type& promise = _frame.promise();
    if (Clock::FrameCount() > promise.WaitFrame && Clock::Time() >= promise.WakeTime) _frame.resume();
}

void RunningRoutine::Step() {
    if (IsAlive() && !_owner.IsGone()) _body.ResumeIfDue();
    if (_owner.IsGone() || _body.IsDone()) Stop();
}

Handle<RunningRoutine> Routines::Start(const Object* owner, Routine routine) {
    RunningRoutine* running = _running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    running->Step();
    return running;
}

void Routines::StopAll(const Object* owner) {
    for (const auto& running : _running) {
        if (running->_owner.Is(owner)) running->Stop();
    }
}

void Routines::Update() {
    for (size_t i = 0; i < _running.size(); ++i) _running[i]->Step();
    std::erase_if(_running, [](const auto& running) { return !running->IsAlive(); });
}
