#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Engine {

struct Fiber;

/// The handle of a started task. Dropping it does not stop the task.
class Routine {
public:
    Routine() = default;

    /// Runs the task up to its first wait, and on from there for as long as both leases hold.
    /// Components use `StartRoutine` and `StartTask`.
    static Routine Start(Task<> a_task, Lease a_owner, Lease a_condition = {});
    /// For the frame loop.
    static void ResumeAll();
    /// For the frame loop, after its work and before drawing. False when no task awaited that.
    static bool ResumeBeforeDrawing();

    bool IsRunning() const;
    /// Cancels the task. From inside its own body, it ends at its next wait.
    void Stop();

private:
    std::weak_ptr<Fiber> m_fiber;
};

}  // namespace Engine
