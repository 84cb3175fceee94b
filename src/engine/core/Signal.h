#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

/// A list of listeners, each of which dies with its owner. A listener may take the signal's values or nothing.
/// One added as a method or under a tag has an identity: adding it again moves it to the end, and it can be removed.
/// Calls go over a copy of the list, so a listener may change the list or destroy the signal.
template <class... Values>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <class Call>
    void Add(const Object* owner, Call call) {
        Add(owner, std::string_view(), std::move(call));
    }

    template <class Self, class Method, class Class>
    void Add(Self* owner, Method Class::*method) {
        Add(owner, Identity(method), std::bind_front(method, owner));
    }

    template <class Call>
    void Add(const Object* owner, std::string_view tag, Call call) {
        Remove(owner, tag);
        auto listener = std::make_shared<Listener>(Listener{owner, std::string(tag), {}});
        if constexpr (std::invocable<Call&, Values...>) {
            listener->Call = std::move(call);
        } else {
            listener->Call = [call = std::move(call)](Values...) mutable { call(); };
        }
        _listeners.push_back(std::move(listener));
    }

    template <class Method, class Class>
    void Remove(const Object* owner, Method Class::*method) {
        Remove(owner, Identity(method));
    }

    void Remove(const Object* owner, std::string_view tag) {
        std::erase_if(_listeners, [&](const auto& listener) {
            return listener->Holder.IsGone() || (!tag.empty() && listener->Holder.Is(owner) && listener->Tag == tag);
        });
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(_listeners, [&](const auto& listener) { return listener->Holder.Is(owner); });
    }

    void Clear() { _listeners.clear(); }
    size_t Count() const { return _listeners.size(); }

    /// Each call is a boundary: a listener's exception is logged and the others still run.
    void Invoke(Values... values) const {
        for (const auto& listener : std::vector(_listeners)) {
            if (listener->IsCallable()) Guard("a listener", [&] { listener->Call(values...); });
        }
    }

    /// A listener's exception ends the round and reaches the caller.
    void InvokeUnguarded(Values... values) const {
        for (const auto& listener : std::vector(_listeners)) {
            if (listener->IsCallable()) listener->Call(values...);
        }
    }

private:
    struct Listener {
        Owner Holder;
        std::string Tag;
        std::function<void(Values...)> Call;

        bool IsCallable() const { return Call && !Holder.IsGone(); }
    };

    // Pointers to methods of different classes cannot be compared, but their bytes can.
    template <class Method>
    static std::string Identity(const Method& method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof method);
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};
