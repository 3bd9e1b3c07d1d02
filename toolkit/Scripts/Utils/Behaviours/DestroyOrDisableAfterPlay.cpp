/*
 * Starts a timer on every enabling; disabling cancels it, so a reused object begins its wait
 * afresh.
 */
#include "toolkit/Scripts/Utils/Behaviours/DestroyOrDisableAfterPlay.h"

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Tavrik {

ENGINE_COMPONENT(DestroyOrDisableAfterPlay);

void DestroyOrDisableAfterPlay::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("PS", PS);
    a_fields.Optional("bDestroy", bDestroy);
    a_fields.Optional("Delay", Delay);
}

void DestroyOrDisableAfterPlay::OnEnable() {
    // A faster simulation ends sooner: 3 seconds at speed 2 with a Delay of 0.5 waits 2 seconds.
    if (PS) CallLater("AfterPlay", PS->Duration() / PS->SimulationSpeed() + Delay, [this] { AfterPlay(); });
}

void DestroyOrDisableAfterPlay::AfterPlay() {
    if (bDestroy) {
        ExtensionMethods::CustomDestroy(Object());
    } else {
        Object().SetActive(false);
    }
}

}  // namespace Tavrik
