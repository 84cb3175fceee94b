#include "engine/core/Singleton.h"

#include <vector>

namespace {

std::mutex ownerLock;
std::vector<Action> destroyers;

Action TakeLatest() {
    const std::scoped_lock lock(ownerLock);
    if (destroyers.empty()) return nullptr;
    Action latest = std::move(destroyers.back());
    destroyers.pop_back();
    return latest;
}

}  // namespace

void Singletons::Adopt(Action destroy) {
    const std::scoped_lock lock(ownerLock);
    destroyers.push_back(std::move(destroy));
}

void Singletons::DestroyAll() {
    // One at a time, because a destructor may bring another singleton back.
    while (const Action destroy = TakeLatest()) destroy();
}
