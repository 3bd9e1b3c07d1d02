/*
 * Checks tweens and their curves by playing exact amounts of time and reading the object's pose.
 * The Tweens fixture gives each test a fresh engine and one object at the origin. The expected
 * numbers follow from the ease, the duration and the time left over when a step ends inside a loop
 * or sequence, so a change to a default ease would show here too.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;

struct Tweens : testing::Test {
    float X() const { return thing.LocalPosition().x; }

    TestEngine engine;
    // Declared after the engine because members are made in that order and an object needs a
    // running engine.
    SceneObject& thing = SceneObject::Create("Thing");
};

TEST(Curve, EasesAndKeysGiveTheirKnownValues) {
    // Values at a quarter of the way. The default curve gives 1 - 0.75 * 0.75 = 0.4375, and
    // InOutQuart gives 8 * 0.25^4 = 0.03125. Curves made of keys pass through them, even above 1.
    const std::pair<Curve, float> atAQuarter[] = {
        {EEase::Linear, 0.25f},           {Curve{}, 0.4375f},         {EEase::OutSine, 0.38268f},
        {EEase::InOutSine, 0.14645f},     {EEase::OutCirc, 0.66144f}, {EEase::InOutQuart, 0.03125f},
        {EEase::InBack, -0.06414f},       {EEase::OutBack, 0.81741f}, {Curve{{{0, 0}, {0.25f, 1.2f}, {1, 1}}}, 1.2f},
        {Curve{{{0, 0}, {1, 1}}}, 0.25f},
    };
    for (const auto& [curve, expected] : atAQuarter) {
        EXPECT_NEAR(curve(0.25f), expected, 1e-4);
        // The ends must be exact, so that a finished tween rests on its target and not just near
        // it.
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(1), 1);
    }
}

TEST_F(Tweens, StartFromTheValueAtTheEndOfTheDelay) {
    std::string calls;
    Tween::MoveLocal(thing, {10, 0, 0}, 1).Delay(0.5f).OnStart([&] { calls += "start "; }).OnComplete([&] {
        calls += "end";
    });
    engine.Advance(0.4);
    EXPECT_EQ(calls, "");
    thing.SetLocalPosition({2, 0, 0});
    engine.Advance(0.6);
    // Half of the move has played, and the default ease is at 0.75 there: 2 + 8 * 0.75 = 8. A
    // start value taken when the tween was made would give 7.5.
    EXPECT_NEAR(X(), 8, 1e-3);
    engine.Advance(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, "start end");
}

TEST_F(Tweens, EndWithoutCompletingWhenKilledOrWhenTheTargetGoes) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    bool completed = false, called = false;
    for (SceneObject* target : {&thing, &doomed}) {
        Tween::MoveLocalX(*target, 1, 1).Ease(EEase::Linear).OnComplete([&] { completed = true; });
    }
    Tween::DelayedCall(thing, 1, [&] { called = true; });
    engine.Advance(0.5);
    // Ends the move halfway and leaves the object at 0.5, without a jump to the end. The delayed
    // call is not touched.
    Tween::Kill(thing);
    doomed.Destroy();
    engine.Advance(1);
    EXPECT_NEAR(X(), 0.5, 1e-4);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(called) << "a delayed call has no target";
}

TEST_F(Tweens, EndWithTheirOwnerAsWithTheirTarget) {
    SceneObject& owner = SceneObject::Create("Owner");
    int updates = 0;
    bool completed = false;
    Tween::MoveLocalX(thing, 1, 1).Owner(owner).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
    engine.Advance(0.5);
    // Shows that the tween was playing at all; otherwise the check after the owner's end would
    // prove nothing.
    const int before = updates;
    EXPECT_GT(before, 0);
    owner.Destroy();
    engine.Advance(1);
    EXPECT_LE(updates, before + 1) << "it may play the frame in which the owner goes";
    EXPECT_FALSE(completed);
    EXPECT_LT(X(), 1);
}

TEST_F(Tweens, OnlyUnscaledOnesPlayAtTimeScaleZero) {
    Time::SetScale(0);
    Tween::MoveLocalX(thing, 1, 1);
    Tween::Scale(thing, Vec3{2}, 1).Unscaled();
    engine.Advance(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(thing.LocalScale(), Vec3{2});
}

TEST_F(Tweens, LeftOverTimeGoesIntoTheNextLoop) {
    Tween::MoveLocalX(thing, 1, 0.15f).Ease(EEase::Linear).Loops(Tween::kForever, ELoop::Yoyo);
    engine.Step(0.2);
    // The first loop takes 0.15 of the step, and the remaining 0.05 is a third of the way back, so
    // x is 2/3.
    EXPECT_NEAR(X(), 2.0 / 3, 1e-4);
    for (int i = 0; i < 5; ++i) engine.Step(0.23);
    // The whole time is now 0.2 + 5 * 0.23 = 1.35, exactly nine loops. The ninth runs outward, so
    // it ends at 1.
    EXPECT_NEAR(X(), 1, 1e-3);
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnAndEachLoopStartsOver) {
    int calls = 0;
    const Tween sequence = Tween::Sequence(thing)
                               .AppendCallback([&] { ++calls; })
                               .AppendInterval(0.1f)
                               .Append(Tween::MoveLocalX(thing, 1, 0.2f).Ease(EEase::Linear))
                               .Append(Tween::MoveLocalX(thing, 3, 0.2f).Ease(EEase::Linear))
                               .Loops(2);
    // One loop lasts 0.1 + 0.2 + 0.2 = 0.5. At 0.2 the first move is half done, and at 0.4 the
    // second is halfway from 1 to 3. At 0.6 the second loop is in its interval with x back at 0,
    // and it ends at 1.0 on 3.
    for (const float expected : {0.5f, 2.0f, 0.0f, 1.0f, 3.0f}) {
        engine.Step(0.2);
        EXPECT_NEAR(X(), expected, 1e-4);
    }
    // The callback belongs to the sequence, so it runs again in the second loop.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, PunchAndShakeSwingToBothSidesAndEndAtRest) {
    Tween::PunchScale(thing, Vec3{0.2f}, 0.5f, 3, 1);
    Tween::ShakeRotation(thing, 0.5f, 30, 10, 90);
    // Both begin at the pose of rest, with the scale in x and the rotation in y.
    Vec2 lowest{1, 0}, highest{1, 0};
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        const Vec2 now{thing.LocalScale().x, thing.LocalRotation().z};
        lowest = glm::min(lowest, now);
        highest = glm::max(highest, now);
    }
    EXPECT_NEAR(highest.x, 1.2, 0.01);
    EXPECT_LT(lowest.x, 0.95);
    // The product is negative only if the rotation went to both sides of zero.
    EXPECT_LT(lowest.y * highest.y, 0);
    EXPECT_EQ(thing.LocalScale(), Vec3{1});
    EXPECT_EQ(thing.LocalRotation(), kNoRotation);
}

TEST_F(Tweens, APathCurvesThroughItsPoints) {
    Tween::Path(thing, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1).Ease(EEase::Linear);
    engine.Advance(0.25);
    // The straight line to the middle point is y = 2x, so a greater y means that the path is
    // curved.
    EXPECT_GT(thing.Position().y, 2 * X() + 0.05) << "it bulges beyond the straight line";
    engine.Advance(0.25);
    // Half of the time brings the object to the middle of the three points, which the curve must
    // pass through and not merely approach.
    EXPECT_LT(glm::distance(thing.Position(), Vec3(1, 2, 0)), 1e-3);
    engine.Advance(0.5);
    EXPECT_EQ(thing.Position(), Vec3(2, 0, 0));
}

}  // namespace
}  // namespace Testing
