/*
 * Post appends under the mutex, and Drain takes the whole list in one swap.
 */
#include "engine/net/MainThreadQueue.h"

#include <utility>

#include "engine/core/Guard.h"

void MainThreadQueue::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::unique_lock lock(_mutex);
    const auto due = std::exchange(_waiting, {});
    // Released before anything runs, since work may call Post, which locks this same mutex.
    lock.unlock();
    for (const auto& work : due) Guard("work posted to the main thread", work);
}
