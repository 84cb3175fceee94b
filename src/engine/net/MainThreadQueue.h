#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Singleton.h"

// Work that any thread may post and that the main thread runs once a frame.
class MainThreadQueue : public Singleton<MainThreadQueue> {
public:
    void Post(std::function<void()> work);
    // Runs what was posted so far, in order; what that posts in turn waits for the next call.
    void Drain();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _waiting;
};
