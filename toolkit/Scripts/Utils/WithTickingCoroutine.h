#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// The base of components that do something at a fixed period of game time.
class WithTickingCoroutine : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    float InitialDelayTimeInSec = 0;
    float TickDeltaTimeInSec = 1;  ///< A change takes effect at the next start.
    bool bTickCoroutineIsRunning = false;

protected:
    /// A negative delay keeps `InitialDelayTimeInSec`. The first tick never runs inside this call.
    void ToggleTickCoroutine(bool a_run, float a_initialDelayInSec = -1);
    virtual void TickRoutine() {}

private:
    Engine::Task<> TickLoop();

    Engine::Routine TickCoroutineHandle;
    Engine::Pause TickDelta;
};

}  // namespace Tavrik
