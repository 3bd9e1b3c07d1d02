/*
 * Keeps the switch in the store, on until a value is saved, and lets Vibrate tap only when it is
 * on and the cooldown has passed.
 */
#include "game/Scripts/General/VibroController.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/storage/Store.h"

namespace Quelbor::VibroController {

using namespace Engine;

namespace {

constexpr auto kSwitchKey = "VIBRO_ONOFF";
constexpr double CooldownSec = 0.25;

struct State {
    double LastVibroTime = 0;
};

}  // namespace

int VibroOnOff() {
    return Store::GetInt(kSwitchKey, 1);
}

void SetVibroOnOff(int a_value) {
    Store::SetInt(kSwitchKey, a_value);
}

void Vibrate() {
    State& state = PerRun<State>();
    if (VibroOnOff() == 0 || Time::Now() - state.LastVibroTime <= CooldownSec) return;
    Device::PlayLightImpact();
    // A refused call leaves this time alone, so steady calls cannot put off the next tap.
    state.LastVibroTime = Time::Now();
}

}  // namespace Quelbor::VibroController
