#include "toolkit/Scripts/Utils/WithTickingCoroutine.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Tavrik {

using namespace Engine;

void WithTickingCoroutine::Describe(Fields& a_fields) {
    a_fields.Optional("InitialDelayTimeInSec", InitialDelayTimeInSec);
    a_fields.Optional("TickDeltaTimeInSec", TickDeltaTimeInSec);
}

void WithTickingCoroutine::ToggleTickCoroutine(bool a_run, float a_initialDelayInSec) {
    if (a_initialDelayInSec >= 0) InitialDelayTimeInSec = a_initialDelayInSec;
    if (a_run && TickCoroutineHandle.IsRunning()) {
        Log::Error("Coroutine is already running!");
        return;
    }
    TickCoroutineHandle.Stop();
    bTickCoroutineIsRunning = a_run;
    TickCoroutineHandle = a_run ? StartRoutine(TickLoop()) : Routine{};
}

Task<> WithTickingCoroutine::TickLoop() {
    TickDelta = Wait(TickDeltaTimeInSec);
    co_await Wait(InitialDelayTimeInSec);
    while (bTickCoroutineIsRunning) {
        TickRoutine();
        co_await TickDelta;
    }
}

}  // namespace Tavrik
