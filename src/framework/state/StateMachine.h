#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Args.h"

class StateMachine;

/// One state of a StateMachine.
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;

    virtual bool IsCanEnter() = 0;
    virtual bool IsCanExit() = 0;
    virtual void Init(const Args& args) = 0;
    virtual void Enter(const Args& args) = 0;
    virtual void Update(int deltaMs) = 0;
    virtual void Exit() = 0;

    StateMachine* Machine = nullptr;
};

/// Holds one state per class. A change asks the current state whether it may be left, then the target whether it may be
/// entered.
class StateMachine {
public:
    using State = std::shared_ptr<IStateBehaviour>;

    template <class T>
    void RegistState(const Args& args = {}) {
        if (!Find(typeid(T))) Add(std::make_shared<T>(), args);
    }
    /// A current state that is removed stays current.
    template <class T>
    void UnregistState() {
        _stateDict.erase(typeid(T));
    }

    template <class T>
    bool IsCanChangeState() const {
        return !IsCurState<T>() && MayEnter(Find(typeid(T)));
    }
    bool IsCanChangeState(const IStateBehaviour& state) const;

    template <class T>
    bool ChangeState(const Args& args = {}) {
        return IsCanChangeState<T>() && SwitchTo(Find(typeid(T)), args);
    }
    /// Enters the registered state of that object's class, not the object itself.
    bool ChangeState(const IStateBehaviour& state, const Args& args = {});
    /// Asks neither state, and re-enters the current one too.
    template <class T>
    void ForceChangeState(const Args& args = {}) {
        SwitchTo(Find(typeid(T)), args);
    }

    template <class T>
    T* GetState() const {
        return dynamic_cast<T*>(Find(typeid(T)).get());
    }
    template <class T>
    bool IsCurState() const {
        return dynamic_cast<T*>(m_CurState.get()) != nullptr;
    }
    const State& CurState() const { return m_CurState; }

    void Update(int deltaMs);

private:
    void Add(const State& state, const Args& args);
    State Find(std::type_index type) const;
    bool MayEnter(const State& target) const;
    bool SwitchTo(const State& target, const Args& args);

    State m_CurState;
    std::map<std::type_index, State> _stateDict;
};
