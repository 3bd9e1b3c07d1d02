/*
 * Runs tasks in steps across frames. Start puts a fiber into the run's scheduler and resumes it at
 * once; after that, ResumeAll and ResumeBeforeDrawing pick the fibers whose wait is over. Resume
 * marks the running fiber as current, and through that mark a Pause stores its terms and an
 * awaited task adds its lease. Once one lease has ended, the whole fiber is no longer resumed, and
 * a later sweep erases it.
 */
#include "engine/async/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"

namespace Engine {

/// A started task together with all that it awaits.
struct Fiber {
    bool IsAlive() const { return !ended && std::ranges::all_of(leases, &Lease::Holds); }

    bool IsDue() const {
        if (beforeDrawing) return true;
        // Even a wait of 0 seconds lasts until a later frame.
        if (waitingSince == Time::Frame()) return false;
        return !clock || (Time::Delta(*clock) > 0 && Time::Now(*clock) + Time::kTolerance >= dueAt);
    }

    Task<> task;
    std::vector<Lease> leases;
    std::coroutine_handle<> waiter;  ///< The innermost task.
    std::optional<EClock> clock;
    double dueAt = 0;
    std::uint64_t waitingSince = 0;
    bool beforeDrawing = false;
    bool ended = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<Fiber>> fibers;
    Fiber* current = nullptr;
};

void Resume(Fiber& a_fiber) {
    Scheduler& scheduler = PerRun<Scheduler>();
    // A task may start another routine, which is resumed inside this call, so the outer fiber is
    // put back afterwards.
    Fiber* const outer = std::exchange(scheduler.current, &a_fiber);
    // Cleared first: the next Pause sets it again, so if it is still null afterwards, the task has
    // run to its end.
    std::exchange(a_fiber.waiter, nullptr).resume();
    scheduler.current = outer;
    if (!a_fiber.waiter) a_fiber.ended = true;
}

}  // namespace

void Detail::EnterTask(const Lease& a_self) {
    PerRun<Scheduler>().current->leases.push_back(a_self);
}

void Detail::LeaveTask() {
    PerRun<Scheduler>().current->leases.pop_back();
}

void Pause::await_suspend(std::coroutine_handle<> a_task) const {
    Fiber& fiber = *PerRun<Scheduler>().current;
    if (clock) {
        // Counting from when the last wait was due keeps a chain of waits on time, but never catches up beyond a frame.
        const double now = Time::Now(*clock);
        // A 1 s wait due at 5.00 that ends at 5.01, in a frame of 0.02, makes the next one due at
        // 6.00, not 6.01.
        const double from = fiber.clock == clock ? std::max(fiber.dueAt, now - Time::Delta(*clock)) : now;
        fiber.dueAt = from + seconds;
    }
    fiber.clock = clock;
    fiber.beforeDrawing = beforeDrawing;
    fiber.waiter = a_task;
    fiber.waitingSince = Time::Frame();
}

Routine Routine::Start(Task<> a_task, Lease a_owner, Lease a_condition) {
    const auto fiber = std::make_shared<Fiber>(Fiber{std::move(a_task)});
    fiber->leases = {std::move(a_owner), std::move(a_condition), fiber->task.m_frame.promise().self};
    fiber->waiter = fiber->task.m_frame;
    PerRun<Scheduler>().fibers.push_back(fiber);
    if (fiber->IsAlive()) Resume(*fiber);

    Routine routine;
    routine.m_fiber = fiber;
    return routine;
}

void Routine::ResumeAll() {
    auto& fibers = PerRun<Scheduler>().fibers;
    // A resumed task may start routines, which grow the vector: an index stays valid, and the
    // fixed count leaves out the newcomers, which have had their first step.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        Fiber& fiber = *fibers[i];
        if (fiber.IsAlive() && fiber.IsDue()) Resume(fiber);
    }
    // Frames are freed only here, where no task is running.
    std::erase_if(fibers, [](const auto& a_fiber) { return !a_fiber->IsAlive(); });
}

bool Routine::ResumeBeforeDrawing() {
    auto& fibers = PerRun<Scheduler>().fibers;
    bool resumed = false;
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        Fiber& fiber = *fibers[i];
        if (!fiber.beforeDrawing || !fiber.IsAlive()) continue;
        Resume(fiber);
        resumed = true;
    }
    std::erase_if(fibers, [](const auto& a_fiber) { return !a_fiber->IsAlive(); });
    return resumed;
}

bool Routine::IsRunning() const {
    const auto fiber = m_fiber.lock();
    return fiber && fiber->IsAlive();
}

void Routine::Stop() {
    if (const auto fiber = m_fiber.lock()) fiber->ended = true;
}

}  // namespace Engine
