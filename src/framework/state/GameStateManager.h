#pragma once

#include <memory>

#include "engine/core/Singleton.h"
#include "framework/state/StateMachine.h"

/// A game-wide state: only its two permissions must be given.
class GameState : public IStateBehaviour {
public:
    void Init(const Args&) override {}
    void Enter(const Args&) override {}
    void Exit() override {}
    void Update(int) override {}
};

/// The machine of game-wide states, with one step back.
class GameStateManager : public Singleton<GameStateManager> {
public:
    template <class T>
    void RegistState(const Args& args = {}) {
        _fsm.RegistState<T>(args);
    }
    /// Remembers the current state even when the change is refused.
    template <class T>
    void ChangeState(const Args& args = {}) {
        _preState = std::dynamic_pointer_cast<GameState>(_fsm.CurState());
        _fsm.ChangeState<T>(args);
    }
    void BackState(const Args& args = {}) {
        if (_preState) _fsm.ChangeState(*_preState, args);
    }

    template <class T>
    T* GetState() const {
        return _fsm.GetState<T>();
    }
    template <class T>
    bool IsCurState() const {
        return _fsm.IsCurState<T>();
    }
    void Update(int deltaMs) { _fsm.Update(deltaMs); }

private:
    StateMachine _fsm;
    std::shared_ptr<GameState> _preState;
};
