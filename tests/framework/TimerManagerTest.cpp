/*
 * Checks which timer actions run, how often and in what order. Each action appends a letter to one
 * shared string, so a letter's place in it shows the order of firing, even within a single step.
 * The listeners belong to the shared timer manager and come due as the test engine steps; one
 * timer is also updated by hand.
 */
#include "framework/TimerManager.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

class TimerManagerTest : public EngineTest {
protected:
    static TimerManager& Timers() { return TimerManager::Instance(); }
    Action Note(char letter) {
        return [this, letter] { Notes += letter; };
    }

    std::string Notes;
};

TEST_F(TimerManagerTest, AnIntervalTimerSpendsAllThatItCountedAtEachInterval) {
    Timers().AddListener(nullptr, 0.75f, 0.25f, Note('i'), Note('E'));
    Timers().AddListener(nullptr, 0.35f, Note('o'));

    RunFor(0.74);
    EXPECT_EQ(Notes, "ioi");
    RunFor(2);
    EXPECT_EQ(Notes, "ioiiE");
    EXPECT_EQ(Timers().Count(), 0u);

    // A backlog counts in full against the total, though its intervals still come one a step.
    Notes.clear();
    // The end comes after only 0.7 s of a 1 s total: the first interval spends 0.6, the second
    // spends the 0.35 left over plus the new 0.1, and that makes 1.05.
    Timer late(1, 0.25f, false, Note('i'), Note('E'));
    late.Update(0.6f);
    late.Update(0.1f);
    EXPECT_EQ(Notes, "iiE");
}

TEST_F(TimerManagerTest, ALoopFiresOncePerStepAtMostUntilItIsStopped) {
    auto owner = std::make_unique<Object>();
    Timers().AddLoopListener(owner.get(), 0.001f, Note('o'));
    TimerPtr removed = Timers().AddLoopListener(nullptr, 0.001f, Note('r'));
    Timers().AddLoopListener(nullptr, 0.001f, Note('c'));

    Step();
    owner.reset();
    Step();
    // Also sets the caller's pointer to null, as the last check expects. The four steps add "orc",
    // "rc" once the owner is gone, "c", and nothing.
    Timers().RemoveListener(removed);
    Step();
    Timers().ClearActions();
    Step();

    EXPECT_EQ(Notes, "orcrcc");
    EXPECT_EQ(removed, nullptr);
}

TEST_F(TimerManagerTest, AnActionMayChangeTheTimers) {
    TimerPtr self, later;
    // The captures are by reference because self and later get their values only after this action
    // is built. Its zero-delay timers still run in the same step, behind the 'a'.
    self = Timers().AddListener(nullptr, 0.01f, 0.01f, [&] {
            Timers().RemoveListener(self);
            Timers().RemoveListener(later);
            for (int i = 0; i < 3; ++i) Timers().AddListener(nullptr, 0, Note('+'));
        }, Note('!'));
    Timers().AddListener(nullptr, 0, Note('a'));
    later = Timers().AddListener(nullptr, 0, Note('!'));

    Step();

    EXPECT_EQ(Notes, "a+++");
}

TEST_F(TimerManagerTest, AThrowingActionRunsOnceAndStopsNoOther) {
    Timers().AddListener(nullptr, 0, [] { throw std::runtime_error("broken"); });
    Timers().AddListener(nullptr, 0, Note('a'));

    RunFor(0.1);

    EXPECT_EQ(Notes, "a");
    EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
