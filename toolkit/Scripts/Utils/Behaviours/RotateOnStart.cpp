/*
 * Applies one rotation at start, either the given angles or a separate random draw for each axis.
 */
#include "toolkit/Scripts/Utils/Behaviours/RotateOnStart.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(RotateOnStart);

void RotateOnStart::Describe(Fields& a_fields) {
    a_fields.Optional("bRandomBetween", bRandomBetween);
    a_fields.Optional("bUseNegativesInRandom", bUseNegativesInRandom);
    a_fields.Optional("Angles", Angles);
    a_fields.Optional("Space", Space);
}

void RotateOnStart::OnStart() {
    // An angle of 30 draws between 0 and 30, or between -30 and 30 with negatives allowed.
    const auto draw = [&](float a_angle) { return Random::Range(bUseNegativesInRandom ? -a_angle : 0, a_angle); };
    Object().Rotate(bRandomBetween ? Vec3{draw(Angles.x), draw(Angles.y), draw(Angles.z)} : Angles, Space);
}

}  // namespace Tavrik
