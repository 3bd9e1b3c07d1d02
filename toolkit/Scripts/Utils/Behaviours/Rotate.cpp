/*
 * Turns the object each update in proportion to the time passed: 90 degrees a second over 0.02
 * seconds gives 1.8.
 */
#include "toolkit/Scripts/Utils/Behaviours/Rotate.h"

#include "engine/assets/Fields.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(Rotate);

void Rotate::Describe(Fields& a_fields) {
    a_fields.Optional("RotateSpeed", RotateSpeed);
    a_fields.Optional("Space", Space);
    a_fields.Optional("ignoreTimescale", ignoreTimescale);
}

void Rotate::OnStart() {
    constexpr float kStandstill = 1e-5f;
    // A speed of practically zero disables the component, sparing it pointless updates.
    if (glm::length(RotateSpeed) < kStandstill) SetEnabled(false);
}

void Rotate::OnUpdate() {
    Object().Rotate(RotateSpeed * Time::Delta(ignoreTimescale ? EClock::Unscaled : EClock::Game), Space);
}

}  // namespace Tavrik
