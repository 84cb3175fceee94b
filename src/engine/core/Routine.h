#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

/// What a routine can co_await.
struct NextFrame {};
struct Seconds {
    float Count;  ///< On the scaled clock.
};

/// The result type of a function that is spread over frames. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds wait);
        void return_void() {}
        void unhandled_exception();

        int64_t WaitFrame = -1;
        double WakeTime = 0;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    bool IsDone() const { return _frame.done(); }
    void ResumeIfDue();

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine. Its handle tests false once it has ended or been stopped.
class RunningRoutine : public Object {
public:
    RunningRoutine(const Object* owner, Routine body) : _owner(owner), _body(std::move(body)) {}

    void Stop() { Expire(); }

private:
    friend class Routines;
    void Step();

    Owner _owner;
    Routine _body;
};

/// Resumes the routines once a frame. A routine dies with its owner.
class Routines : public Singleton<Routines> {
public:
    /// Runs the first step at once.
    Handle<RunningRoutine> Start(const Object* owner, Routine routine);
    void StopAll(const Object* owner);
    void Update();

private:
    std::vector<std::unique_ptr<RunningRoutine>> _running;
};
