#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

/// A process-wide manager that is a component, because it needs the scene's ticks or messages. It is the latest T
/// to have woken; when there is none, one is made on a node named after the class. Main thread only.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (!_instance) _instance = Scene::FindComponent<T>();
        if (!_instance) _instance = Node::Create(T::NodeName())->template AddComponent<T>();
        return *_instance;
    }

    /// The instance if there is one; never searches or makes it.
    static T* GetInstance() { return _instance; }

    /// A class may hide this to give its node another name.
    static std::string NodeName() { return TypeName<T>(); }

protected:
    virtual void OnAwake() {}

private:
    void Awake() final {
        _instance = static_cast<T*>(this);
        OnAwake();
    }

    static inline Handle<T> _instance;
};
