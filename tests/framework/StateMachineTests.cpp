/*
 * Runs states that note their hooks in a shared text and compares the text with the expected order
 * of calls. In it, ? stands for being asked to enter, + for entering and - for leaving, each
 * followed by the state's name.
 */
#include <gtest/gtest.h>

#include "framework/state/GameStateManager.h"

namespace {

/// Writes its hooks into the text that it is registered with.
template <char Name>
struct Traced : GameState {
    void Init(const Args& args) override { Trace = args.Require<std::string*>(0); }
    bool IsCanEnter() override { return Note('?'); }
    // Leaves no note, so a refusal to leave shows only as an absence in the trace.
    bool IsCanExit() override { return MayLeave; }
    void Enter(const Args&) override { Note('+'); }
    void Exit() override { Note('-'); }

    bool Note(char hook) const {
        *Trace += {hook, Name};
        return true;
    }

    std::string* Trace = nullptr;
    bool MayLeave = true;
};

using A = Traced<'A'>;
using B = Traced<'B'>;

TEST(StateMachine, AsksBeforeItChangesUnlessForced) {
    // Declared before the machine and so destroyed after it, because the states keep a pointer to
    // it.
    std::string trace;
    StateMachine machine;
    machine.RegistState<A>({&trace});
    EXPECT_TRUE(machine.ChangeState<A>());
    EXPECT_FALSE(machine.ChangeState<A>());
    EXPECT_FALSE(machine.ChangeState<B>());

    machine.RegistState<B>({&trace});
    machine.GetState<A>()->MayLeave = false;
    EXPECT_FALSE(machine.ChangeState<B>());
    machine.ForceChangeState<A>();
    machine.UnregistState<A>();
    machine.ForceChangeState<B>();
    // The refused changes leave no trace; with A unwilling to leave, B is not even asked. Forcing
    // skips the questions and re-enters A, and unregistering the current state exits it first.
    EXPECT_EQ(trace, "?A+A-A+A-A+B");
}

TEST(GameStateManager, GoesOneStepBack) {
    std::string trace;
    GameStateManager states;
    states.RegistState<A>({&trace});
    states.RegistState<B>({&trace});
    // There is no earlier state yet, so this does nothing.
    states.BackState();
    states.ChangeState<A>();
    states.ChangeState<B>();
    states.BackState();
    EXPECT_EQ(trace, "?A+A?B-A+B?A-B+A");
}

}  // namespace
