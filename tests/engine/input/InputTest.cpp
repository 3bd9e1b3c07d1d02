/*
 * Pushes touch events into the test platform and checks which phases the game then sees, frame by
 * frame. The cases queue all their events before the first step, so that whatever is spread over
 * several frames is the work of the input code. The second test takes the focus away in the middle
 * of a touch.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "tests/support/TestEngine.h"

using namespace Engine;
using enum ETouchPhase;

namespace {

/// The phases that the game reads in the next frames, with the x of each.
std::vector<std::pair<ETouchPhase, float>> PhasesOf(Testing::TestEngine& a_engine, int a_frames) {
    std::vector<std::pair<ETouchPhase, float>> phases;
    // A frame without a touch adds nothing, so the result tells the order of the phases but not
    // the frames between them.
    for (int i = 0; i < a_frames; ++i) {
        a_engine.Step();
        if (const auto touch = Input::FirstTouch()) phases.emplace_back(touch->phase, touch->position.x);
    }
    return phases;
}

TEST(Input, EventsOfOneFrameAreDeliveredOnePhaseAFrame) {
    struct Case {
        const char* name;
        std::vector<TouchEvent> events;
        std::vector<std::pair<ETouchPhase, float>> phases;
    };
    // In the flick, the move is reported at 3 rather than 2: it carries the finger's latest place
    // in that frame. In the lost release, the second Began first cancels the old touch at 1.
    const Case cases[] = {
        {"tap", {{0, Began, {1, 0}}, {0, Ended, {1, 0}}}, {{Began, 1}, {Ended, 1}}},
        {"flick", {{0, Began, {1, 0}}, {0, Moved, {2, 0}}, {0, Ended, {3, 0}}}, {{Began, 1}, {Moved, 3}, {Ended, 3}}},
        {"second finger",
         {{0, Began, {1, 0}}, {1, Began, {7, 0}}, {0, Ended, {1, 0}}, {1, Moved, {8, 0}}, {1, Ended, {8, 0}}},
         {{Began, 1}, {Ended, 1}}},
        // Shown one after the other, the later taps would come frames after the finger, on a screen gone by then.
        {"taps of a slow frame",
         {{0, Began, {1, 0}}, {0, Ended, {1, 0}}, {0, Began, {2, 0}}, {0, Ended, {2, 0}}, {1, Began, {3, 0}}},
         {{Began, 1}, {Ended, 1}}},
        {"lost release",
         {{0, Began, {1, 0}}, {0, Began, {2, 0}}, {0, Ended, {2, 0}}},
         {{Began, 1}, {Canceled, 1}, {Began, 2}, {Ended, 2}}},
    };
    Testing::TestEngine engine;
    for (const Case& one : cases) {
        for (const TouchEvent& event : one.events) engine.Platform().Push(event);
        // No case expects more than four phases, so six frames leave room for a surplus one to
        // show.
        EXPECT_EQ(PhasesOf(engine, 6), one.phases) << one.name;
        EXPECT_EQ(Input::PointerPosition().x, one.phases.back().second) << one.name;
    }
}

TEST(Input, LosingTheFocusCancelsTheTouch) {
    Testing::TestEngine engine;
    // The first phase read afterwards is Stationary, so the frame with Began has passed by then.
    engine.Press({5, 5});
    EXPECT_THAT(PhasesOf(engine, 1), testing::ElementsAre(std::pair{Stationary, 5.0f}));
    engine.SetFocus(false);
    engine.Platform().SetFocused(true);
    engine.Platform().Push(TouchEvent{0, Ended, {9, 9}});
    // The cancellation keeps the last known place, 5, and the late release at 9 adds no phase.
    EXPECT_THAT(PhasesOf(engine, 3), testing::ElementsAre(std::pair{Canceled, 5.0f}));
}

}  // namespace
