/*
 * Looks up states by their class and moves between them. Checked changes pass through MayEnter
 * before SwitchTo, which calls Exit on the old state and then Enter on the new one.
 */
#include "framework/state/StateMachine.h"

bool StateMachine::IsCanChangeState(const IStateBehaviour& state) const {
    const IStateBehaviour* current = m_CurState.get();
    if (current && typeid(*current) == typeid(state)) return false;
    return MayEnter(Find(typeid(state)));
}

bool StateMachine::ChangeState(const IStateBehaviour& state, const Args& args) {
    return IsCanChangeState(state) && SwitchTo(Find(typeid(state)), args);
}

void StateMachine::Update(int deltaMs) {
    // The copy keeps alive a state that unregisters and leaves itself while it updates.
    if (const State current = m_CurState) current->Update(deltaMs);
}

void StateMachine::Add(const State& state, const Args& args) {
    IStateBehaviour& added = *state;
    added.Machine = this;
    // Registered and linked to the machine before Init, so Init can already use both.
    _stateDict.emplace(typeid(added), state);
    added.Init(args);
}

StateMachine::State StateMachine::Find(std::type_index type) const {
    const auto found = _stateDict.find(type);
    return found == _stateDict.end() ? nullptr : found->second;
}

bool StateMachine::MayEnter(const State& target) const {
    return target && (!m_CurState || m_CurState->IsCanExit()) && target->IsCanEnter();
}

bool StateMachine::SwitchTo(const State& target, const Args& args) {
    // Tested before Exit, so a forced change to an unregistered class leaves the current state
    // running.
    if (!target) return false;
    if (const State left = m_CurState) left->Exit();
    // During Exit the old state is still the current one, and during Enter the new one already is.
    m_CurState = target;
    target->Enter(args);
    return true;
}
