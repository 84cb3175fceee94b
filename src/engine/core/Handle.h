#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/Object.h"

[[noreturn]] void ThrowDeadHandle(const std::type_info& type, bool wasSet);

/// A reference that does not own. It converts to a pointer, which is null once the object is destroyed;
/// going through a dead or empty one with -> or * throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Handle(Pointer object) : _object(object), _lifeline(object ? object->Watch() : Lifeline()) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _lifeline.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifeline.IsAlive()) ThrowDeadHandle(typeid(T*), _object != nullptr);
        return _object;
    }

private:
    T* _object = nullptr;
    Lifeline _lifeline;
};

template <class T>
Handle(T*) -> Handle<T>;
