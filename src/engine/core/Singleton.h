#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/Action.h"
#include "engine/core/Object.h"

/// The one owner of all singletons.
class Singletons {
public:
    static void Adopt(Action destroy);

    /// Destroys them in reverse order of creation; the next use of each starts afresh.
    static void DestroyAll();
};

/// A process-wide object, made on first use.
template <class T>
class Singleton : public Object {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (T* instance = _instance) return *instance;
        return Create();
    }

    /// The instance if there is one; never makes it.
    static T* GetInstance() { return _instance; }

protected:
    /// Runs once, after the instance is stored, so it may call Instance().
    virtual void OnInit() {}

private:
    static T& Create() {
        const std::scoped_lock lock(_lockObj);
        if (!_instance) {
            _instance = new T();
            Singletons::Adopt([] { delete _instance.exchange(nullptr); });
            static_cast<Singleton*>(_instance.load())->OnInit();
        }
        return *_instance;
    }

    static inline std::atomic<T*> _instance = nullptr;
    static inline std::mutex _lockObj;
};
