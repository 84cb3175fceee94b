/*
 * Moves one node with tweens, a sequence, shakes and an animator, and checks where it stands after
 * a given time. Every test gets a new Mover and a counter at 0, and Count is handed over as the
 * callback, so Completions tells how often something finished. RunFor lets the time pass between
 * starting a motion and looking at its result, so the expected values follow from the durations.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

class MotionTest : public EngineTest {
protected:
    Handle<Node> Mover = Node::Create("Mover");
    int Completions = 0;
    Action Count = [this] { ++Completions; };
};

TEST_F(MotionTest, KillSkipsTheCompletionAndCompleteJumpsToIt) {
    Tween::MoveAnchored(Mover, {100, 0}, 1).SetEase(Ease::Linear).OnComplete(Count);
    RunFor(0.5);
    Tween::Kill(Mover);
    RunFor(1);
    EXPECT_NEAR(Mover->AnchoredPosition().x, 50, 0.01);
    EXPECT_EQ(Completions, 0);

    Tween::MoveAnchored(Mover, {0, 7}, 1).OnComplete(Count);
    Tween::Complete(Mover);
    EXPECT_EQ(Mover->AnchoredPosition(), Vec2(0, 7));
    RunFor(2);
    EXPECT_EQ(Completions, 1);
}

TEST_F(MotionTest, ATweenDiesWithItsTargetAndACompletionMayStartOthers) {
    // Both tweens last 0.1 seconds, and the delay destroys the target of the other, whose
    // completion must then never run. Starting a hundred tweens inside a callback tests adding to
    // the set while it is being updated.
    Tween::Delay(nullptr, 0.1f).OnComplete([&] {
        Mover->Destroy();
        for (int i = 0; i < 100; ++i) Tween::Delay(nullptr, 0.1f).OnComplete(Count);
    });
    Tween::Scale(Mover, Vec2(2), 0.1f).OnComplete([] { FAIL(); });
    RunFor(1);
    EXPECT_EQ(Completions, 100);
    EXPECT_EQ(Tweens::Instance().Count(), 0u);
}

TEST_F(MotionTest, ASequencePlaysItsStepsOnItsOwnClock) {
    Clock::Instance().TimeScale = 0;
    Tween::Sequence(Mover)
        .Unscaled()
        .Append(Tween::MoveAnchored(Mover, {10, 0}, 0.2f))
        .AppendCallback(Count)
        .Append(Tween::MoveAnchored(Mover, {30, 0}, 0.4f).SetEase(Ease::Linear))
        .Join(Tween::Scale(Mover, Vec2(3), 0.1f))
        .OnComplete(Count);
    RunFor(0.4);
    // After 0.4 seconds the first move is done and the second is halfway from 10 to 30.
    EXPECT_NEAR(Mover->AnchoredPosition().x, 20, 0.01);
    EXPECT_EQ(Mover->Scale, Vec2(3));
    EXPECT_EQ(Completions, 1);
    RunFor(0.3);
    EXPECT_EQ(Completions, 2);
}

TEST_F(MotionTest, OverlappingShakesLeaveTheNodeWhereItWas) {
    Tween::Shake(Mover, 5, 0.3f, 3);
    RunFor(0.14);
    EXPECT_GT(glm::length(Mover->AnchoredPosition()), 1);
    Tween::Shake(Mover, 5, 1, 10);
    RunFor(0.44);
    Tween::Kill(Mover);
    EXPECT_LT(glm::length(Mover->AnchoredPosition()), 1e-4f);
}

TEST_F(MotionTest, StatesPlayOnTwoLayersRaiseEventsAndGiveTheRestPoseBack) {
    const auto controller = AnimatorController::Parse(R"(<Controller>
        <State name="Idle" default="true" loop="true"><Transition to="Hop" parameter="State" equals="1"/></State>
        <State name="Hop" event="Landed"><Curve property="position" keys="0:0 1:0,10" ease="linear"/></State>
        <State name="Hurt" layer="1"><Curve property="rotation" keys="0:45 1:45"/></State></Controller>)",
                                                      "test.xml");
    Mover->SetAnchoredPosition({0, 100});
    const auto animator = Mover->AddComponent<Animator>();
    animator->SetController(&controller);
    animator->OnEvent.Add(nullptr, Count);
    animator->SetInteger("State", 1);
    animator->Play("Hurt", 1);
    RunFor(0.52);
    // Hop is half done and adds 5 to the resting height of 100.
    EXPECT_NEAR(Mover->AnchoredPosition().y, 105, 0.01);
    EXPECT_EQ(Mover->Rotation, 45);

    // The event comes only if Hop keeps its progress: 0.52 + 0.6 passes its one second, while a
    // restart would reach just 0.6.
    animator->Continue("Hop");
    RunFor(0.6);
    EXPECT_EQ(Completions, 1);
    Mover->SetActive(false);
    EXPECT_EQ(Mover->AnchoredPosition().y, 100);
    EXPECT_EQ(Mover->Rotation, 0);
}

}  // namespace
