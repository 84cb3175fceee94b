#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Args.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "framework/EventKey.h"

/// The handlers of one event, in the order in which they are called.
class ActionBase {
public:
    /// A handler that is there already moves to the end.
    void RegistAction(auto* owner, auto method) { _action.Add(owner, method); }
    void RemoveAction(const Object* owner, auto method) { _action.Remove(owner, method); }
    void RemoveActions(const Object* owner) { _action.RemoveAll(owner); }
    void CallBack(const Args& args) const { _action.InvokeUnguarded(args); }
    size_t Count() const { return _action.Count(); }

private:
    Signal<const Args&> _action;
};

/// The event bus. A handler is a method that takes the event's Args or nothing; it is subscribed at most once, and
/// it dies with its object. A handler's exception ends the round and reaches whoever raised the event.
class ActionManager : public Singleton<ActionManager> {
public:
    template <class Self, class Method>
    void AddListener(std::string_view key, Self* owner, Method method) {
        _actions[std::string(key)].RegistAction(owner, method);
    }

    template <class Method>
    void RemoveListener(std::string_view key, const Object* owner, Method method) {
        UnRegistAction(key, owner, method);
    }

    template <class Method>
    void UnRegistAction(std::string_view key, const Object* owner, Method method) {
        if (ActionBase* handlers = Find(key)) handlers->RemoveAction(owner, method);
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
