/*
 * Splits the frame's events into touches and the rest. A touch passes through three stages: the
 * finger as last reported, a queue of phases, and the phase on show. BeginFrame fills the queue
 * before it takes one phase out, so a press can show in the frame in which it arrives, while later
 * phases wait for later frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/PerRun.h"

namespace Engine::Input {
namespace {

struct State {
    std::optional<TouchEvent> followed;  ///< The latest event of the finger that is physically down.
    std::deque<Touch> waiting;
    std::optional<Touch> current;
    Vec2 position{0};
    std::vector<InputEvent> otherEvents;

    // Speaks of the touch on show, not of the finger, which may already have been lifted.
    bool IsDown() const { return current && !current->IsOver(); }

    void QueueMove(Vec2 a_position) {
        // Moves in a row collapse into the newest, so a fast finger cannot make the queue grow.
        if (!waiting.empty() && waiting.back().phase == ETouchPhase::Moved) waiting.pop_back();
        waiting.push_back({ETouchPhase::Moved, a_position});
        followed->position = a_position;
    }

    void QueueEnd(ETouchPhase a_phase) {
        // The position must be read before the finger is forgotten.
        waiting.push_back({a_phase, followed->position});
        followed.reset();
    }

    bool IsPressWaiting() const {
        return std::ranges::any_of(waiting, [](const Touch& a_touch) { return a_touch.phase == ETouchPhase::Began; });
    }

    void Queue(const TouchEvent& a_event) {
        const bool isFollowed = followed && followed->finger == a_event.finger;
        if (a_event.phase == ETouchPhase::Began) {
            if (isFollowed) {
                QueueEnd(ETouchPhase::Canceled);  // Its release got lost.
            } else if (followed || IsPressWaiting()) {
                // Behind a press that is not yet shown, a touch would come later and later after the finger, on
                // whatever the screen holds by then: taps made during a slow frame would land on the next scene.
                return;
            }
            followed = a_event;
            waiting.push_back({ETouchPhase::Began, a_event.position});
        } else if (isFollowed && a_event.phase == ETouchPhase::Canceled) {
            QueueEnd(ETouchPhase::Canceled);
        } else if (isFollowed) {
            // A release may come with a new position. Pressed at (0, 0) and released at (5, 0)
            // within one frame, the queue holds Began, Moved, Ended, and the touch takes three
            // frames to show.
            if (a_event.position != followed->position) QueueMove(a_event.position);
            if (a_event.phase == ETouchPhase::Ended) QueueEnd(ETouchPhase::Ended);
        }
    }

    void ShowNextPhase() {
        if (!waiting.empty()) {
            current = waiting.front();
            position = current->position;
            waiting.pop_front();
        } else if (IsDown()) {
            current = Touch{ETouchPhase::Stationary, position};
        } else {
            // An ended or cancelled touch is on show for one frame and then gives way to none; the
            // position stays.
            current.reset();
        }
    }
};

}  // namespace

std::optional<Touch> FirstTouch() {
    return PerRun<State>().current;
}

Vec2 PointerPosition() {
    return PerRun<State>().position;
}

std::span<const InputEvent> OtherEvents() {
    return PerRun<State>().otherEvents;
}

void BeginFrame(std::span<const InputEvent> a_events) {
    State& state = PerRun<State>();
    // The span from OtherEvents views this vector, so it must not be kept beyond the frame.
    state.otherEvents.clear();
    for (const InputEvent& event : a_events) {
        if (const auto* touch = std::get_if<TouchEvent>(&event)) {
            state.Queue(*touch);
        } else {
            state.otherEvents.push_back(event);
        }
    }
    state.ShowNextPhase();
}

void CancelTouch() {
    State& state = PerRun<State>();
    // With the finger forgotten, its further moves and its release are ignored until it presses
    // anew.
    state.followed.reset();
    state.waiting.clear();
    // A press that was never shown vanishes without a trace; only one on show needs an end.
    if (state.IsDown()) state.waiting.push_back({ETouchPhase::Canceled, state.position});
}

}  // namespace Engine::Input
