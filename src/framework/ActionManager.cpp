/*
 * Keeps each event's handlers under its key. Raising and unsubscribing look the key up through
 * Find, so an unknown key is ignored and gains no entry; only AddListener creates one.
 */
#include "framework/ActionManager.h"

void ActionManager::RemoveListeners(const Object* owner) {
    for (auto& [key, handlers] : _actions) handlers.RemoveActions(owner);
}

void ActionManager::Invoke(std::string_view key, const Args& args) {
    if (const ActionBase* handlers = Find(key)) handlers->CallBack(args);
}

size_t ActionManager::ListenerCount() const {
    size_t count = 0;
    for (const auto& [key, handlers] : _actions) count += handlers.Count();
    return count;
}

ActionBase* ActionManager::Find(std::string_view key) {
    const auto found = _actions.find(key);
    return found == _actions.end() ? nullptr : &found->second;
}
