#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Time.h"

namespace Engine {

/// What a task awaits to let time pass. It lasts until a later frame, unless it is before drawing.
struct [[nodiscard]] Pause : std::suspend_always {
    void await_suspend(std::coroutine_handle<> a_task) const;

    std::optional<EClock> clock;  ///< None: just the next frame.
    double seconds = 0;
    bool beforeDrawing = false;  ///< Ends when the frame's work is done and before it is drawn.
};

/// Waits that follow each other on one clock do not drift. No wait ends while its clock stands still.
inline Pause Wait(double a_seconds, EClock a_clock = EClock::Game) {
    return {{}, a_clock, a_seconds};
}

inline Pause WaitUnscaled(double a_seconds) {
    return Wait(a_seconds, EClock::Unscaled);
}

/// Comes at any time scale.
inline Pause NextFrame() {
    return {};
}

/// Ends once the frame that awaits it has done its work, before that frame is drawn, so that what the task does next
/// shows in that frame: a later step for whoever started it, but not a frame later on the screen. Awaited while the
/// frame is drawn, or outside a frame, it ends in the next.
inline Pause BeforeDrawing() {
    return {{}, std::nullopt, 0, true};
}

/// Tests at once, and then once a frame.
Task<> WaitUntil(std::function<bool()> a_condition);

/// Awaits an operation that answers through a callback. The callback is safe to call after the waiter has gone.
template <class T>
Task<T> WaitForCallback(std::function<void(std::function<void(T)>)> a_start) {
    const auto answer = std::make_shared<std::optional<T>>();
    a_start([answer](T a_value) { *answer = std::move(a_value); });
    while (!*answer) co_await NextFrame();
    co_return **answer;
}

}  // namespace Engine
