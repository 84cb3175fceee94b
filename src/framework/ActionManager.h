#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Args.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "framework/EventKey.h"

/// The handlers of one event.
using ActionBase = Signal<const Args&>;

/// The event bus. A handler is a method that takes the event's Args or nothing; it is subscribed at most once, and
/// it dies with its object. A handler's exception ends the round and reaches whoever raised the event.
class ActionManager : public Singleton<ActionManager> {
public:
    template <class Self, class Method>
    void AddListener(std::string_view key, Self* owner, Method method) {
        _actions[std::string(key)].Add(owner, method);
    }

    template <class Method>
    void RemoveListener(std::string_view key, const Object* owner, Method method) {
        if (ActionBase* handlers = Find(key)) handlers->Remove(owner, method);
    }

    /// Ends all subscriptions of one object.
    void RemoveListeners(const Object* owner);

    void Invoke(std::string_view key, const Args& args = {});

    bool HaveAction(std::string_view key) const { return _actions.contains(key); }
    void ClearAction() { _actions.clear(); }
    size_t ListenerCount() const;

private:
    ActionBase* Find(std::string_view key);

    std::map<std::string, ActionBase, std::less<>> _actions;
};
