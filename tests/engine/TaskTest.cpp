/*
 * Checks coroutines that wait on the engine's clocks and frames, and what ends them. Counter and
 * Starter raise a count after each wait, so a test plays frames and reads how far a coroutine has
 * come. Routines and tasks differ in what stops them: a routine ends when its object is
 * deactivated, a task runs on until it is cancelled or its owner is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;

/// Counts in ways that take time.
struct Counter final : Component {
    // Has no end of its own; it runs until it is stopped from outside.
    Task<> Every(double a_seconds, EClock a_clock = EClock::Game) {
        while (true) {
            co_await Wait(a_seconds, a_clock);
            ++count;
        }
    }

    Task<> StopSelf() {
        co_await NextFrame();
        // Stop does not cut the running code short. The count below is still raised, but the wait
        // after it never returns.
        routine.Stop();
        ++count;
        co_await NextFrame();
        ++count;
    }

    Task<int> Answer() {
        co_await Wait(1);
        co_return 42;
    }

    // If the other counter is destroyed while this waits, the assignment is never reached and
    // count keeps its value.
    Task<> Ask(Ref<Counter> a_other) { count = co_await a_other->Answer(); }

    Task<> CountAfter(Pause a_pause) {
        co_await a_pause;
        ++count;
    }

    Routine routine;
    int count = 0;
};

/// Starts its waits where a frame starts new objects.
struct Starter final : Component {
    void OnStart() override {
        StartRoutine(CountAfter(BeforeDrawing(), &beforeDrawing));
        StartRoutine(CountAfter(NextFrame(), &nextFrame));
    }

    static Task<> CountAfter(Pause a_pause, int* o_count) {
        co_await a_pause;
        ++*o_count;
    }

    int beforeDrawing = 0;
    int nextFrame = 0;
};

struct Tasks : testing::Test {
    static Counter& Make() { return SceneObject::Create("Counter").Add<Counter>(); }

    // A new engine for each test, so no coroutine or object is left from the one before.
    TestEngine engine;
};

TEST_F(Tasks, RepeatedWaitsDoNotDriftAtAnyFrameRate) {
    for (const double frame : {1.0 / 60, 1.0 / 37, 0.23}) {
        Counter& counter = Make();
        const double start = Time::Now();
        counter.StartRoutine(counter.Every(1));
        while (counter.count < 210) engine.Step(frame);
        // The last wait ends in the first frame at or after 210 seconds, so the time lies between
        // 210 and 210 plus one frame. If each wait began anew at its frame, frames of 0.23 would
        // need five per second, or 1.15 seconds, and 241.5 in all.
        EXPECT_NEAR(Time::Now() - start, 210 + frame / 2, frame / 2 + 1e-4) << frame;
    }
}

TEST_F(Tasks, AWaitBeforeDrawingEndsInTheFrameThatItBeganInOrOutsideAFrameInTheNext) {
    Counter& counter = Make();
    counter.StartRoutine(counter.CountAfter(BeforeDrawing()));
    // No frame is being played, so the wait holds until the next one.
    EXPECT_EQ(counter.count, 0);
    engine.Step();
    EXPECT_EQ(counter.count, 1);

    // Made in the middle of a frame, as a window that a tap opens, it starts when the frame's other work is done.
    const Starter* made = nullptr;
    // The pointer is passed as a parameter because the coroutine keeps its parameters. A capture
    // would live in the lambda, which is gone by the time the coroutine resumes.
    counter.StartRoutine([](const Starter** o_made) -> Task<> {
        co_await NextFrame();
        *o_made = &SceneObject::Create("Starter").Add<Starter>();
    }(&made));
    engine.Step();
    ASSERT_NE(made, nullptr);
    const Starter& starter = *made;
    EXPECT_EQ(starter.beforeDrawing, 1);
    EXPECT_EQ(starter.nextFrame, 0);
    engine.Step();
    EXPECT_EQ(starter.nextFrame, 1);
}

TEST_F(Tasks, AtTimeScaleZeroOnlyUnscaledWaitsAndLoadsGoOn) {
    Counter &game = Make(), &zero = Make(), &unscaled = Make();
    Time::SetScale(0);
    game.StartRoutine(game.Every(0.5));
    zero.StartRoutine(zero.Every(0));
    unscaled.StartRoutine(unscaled.Every(0.5, EClock::Unscaled));
    // A named call goes by game time too; if it came, the count would jump to 100 and fail the
    // check.
    game.CallLater("call", 0.1, [&] { game.count = 100; });
    engine.WriteAsset("Templates/Thing.json", "{}");
    game.StartTask(Assets::InstantiateAsync("Thing.prefab", &game.Object()));
    EXPECT_EQ(game.Object().ChildCount(), 0) << "a load never finishes inside the call";

    engine.Advance(1);
    EXPECT_EQ(game.count + zero.count, 0);
    // One second holds two waits of 0.5 on the unscaled clock.
    EXPECT_EQ(unscaled.count, 2);
    EXPECT_TRUE(game.Object().Find("Thing"));

    Time::SetScale(1);
    engine.Step();
    EXPECT_EQ(zero.count, 1) << "a wait of zero lasts a frame";
    Time::SetSuspended(true);
    // Suspending stops the unscaled clock as well, so the count stays at two.
    engine.Advance(1);
    EXPECT_EQ(unscaled.count, 2);
}

TEST_F(Tasks, ARoutineStopsWithDeactivationButATaskRunsOn) {
    Counter &routine = Make(), &task = Make();
    routine.StartRoutine(routine.Every(1));
    task.StartTask(task.Every(1));
    // Disabling the component does not stop its routine; only deactivating the object does. The
    // routine therefore still counts the first second.
    routine.SetEnabled(false);
    engine.Advance(1);
    for (Counter* counter : {&routine, &task}) counter->Object().SetActive(false);
    // Becoming active again does not bring the stopped routine back.
    routine.Object().SetActive(true);
    engine.Advance(1);
    EXPECT_EQ(routine.count, 1);
    EXPECT_EQ(task.count, 2);

    task.Object().CancelWork();
    engine.Advance(1);
    EXPECT_EQ(task.count, 2);
}

TEST_F(Tasks, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Counter& counter = Make();
    // StopSelf waits a frame before it uses this handle, so the handle is set by then.
    counter.routine = counter.StartRoutine(counter.StopSelf());
    engine.Advance(1);
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(counter.routine.IsRunning());
}

TEST_F(Tasks, WorkEndsWithItsOwnerAndWithWhatItAwaits) {
    Counter &asker = Make(), &answerer = Make(), &loader = Make();
    asker.StartTask(asker.Ask(answerer));
    engine.Advance(1);
    // Puts the count back to zero, so an answer that arrives in the second part would show.
    EXPECT_EQ(std::exchange(asker.count, 0), 42);

    const Routine asking = asker.StartTask(asker.Ask(answerer));
    engine.WriteAsset("Templates/Thing.json", "{}");
    loader.StartTask(Assets::InstantiateAsync("Thing"));
    asker.StartTask(Assets::InstantiateAsync("Thing", &loader.Object()));
    answerer.Object().Destroy();
    loader.Object().DestroyNow();
    engine.Advance(2);
    EXPECT_EQ(asker.count, 0);
    EXPECT_FALSE(asking.IsRunning());
    // Both loads have lost the loader, one as its owner and one as its parent, so neither leaves
    // an object. With the answerer destroyed too, the asker alone remains.
    EXPECT_EQ(Scenes::Roots().size(), 1U);
}

TEST_F(Tasks, ANamedCallIsCancelledByItsName) {
    Counter& counter = Make();
    counter.CallLater("one", 1, [&] { counter.count += 1; });
    counter.CallLater("ten", 1, [&] { counter.count += 10; });
    counter.CancelCall("one");
    engine.Advance(1);
    // The digits tell the calls apart: 11 would mean that nothing was cancelled, 1 that the wrong
    // call was.
    EXPECT_EQ(counter.count, 10);
}

}  // namespace
}  // namespace Testing
