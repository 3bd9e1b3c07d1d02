/*
 * Puts scripted failures in front of the house adverts: Load and Show ask the owner's hook and
 * pass the call on to HouseMediation when it reports no failure. A failed display may leave a
 * spare, which IsLoaded reports until the next Show uses it up.
 */
#include "tests/support/ScriptedMediation.h"

#include "services/ads/SdkSlot.h"

using namespace Orvane;

namespace Testing {

ScriptedMediation& ScriptedMediation::Install() {
    const auto sdk = std::make_shared<ScriptedMediation>();
    InstallSdk<MediationSdk>(sdk);
    // The local pointer ends here, so the reference stays valid only as long as the SDK slot holds
    // the object.
    return *sdk;
}

void ScriptedMediation::Load(EAdType a_type, const std::string& a_adUnit) {
    ++loadsAsked[a_type];
    if (!loadFails(a_type)) return HouseMediation::Load(a_type, a_adUnit);
    // The failure comes later, not from inside Load. The unit's name is copied, because the
    // reference may be gone by then.
    Later([this, a_type, a_adUnit] { FullScreenFormat(a_type).e_onLoadFailed.Raise(a_adUnit, {204, "No fill"}); });
}

bool ScriptedMediation::IsLoaded(EAdType a_type, const std::string& a_adUnit) const {
    return m_spare == a_type || HouseMediation::IsLoaded(a_type, a_adUnit);
}

void ScriptedMediation::Show(EAdType a_type, const std::string& a_adUnit) {
    // Cleared before the hook is asked, so that a spare serves one display.
    m_spare.reset();
    const std::optional<int> code = displayError(a_type);
    if (!code) return HouseMediation::Show(a_type, a_adUnit);
    if (hasSpare) m_spare = a_type;
    FailToDisplay(a_type, a_adUnit, {*code, "Scripted failure"});
}

}  // namespace Testing
