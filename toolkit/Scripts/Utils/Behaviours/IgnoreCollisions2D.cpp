/*
 * Switches off collision between the listed colliders once, at creation.
 */
#include "toolkit/Scripts/Utils/Behaviours/IgnoreCollisions2D.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"

namespace Tavrik {

ENGINE_COMPONENT(IgnoreCollisions2D);

void IgnoreCollisions2D::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("IgnoreUs", IgnoreUs);
}

void IgnoreCollisions2D::OnCreate() {
    for (auto first = IgnoreUs.begin(); first != IgnoreUs.end(); ++first) {
        // Starting after the first visits each pair once: three colliders give 0-1, 0-2 and 1-2.
        // Empty entries and repeats of one collider are skipped.
        for (auto second = first + 1; second != IgnoreUs.end(); ++second) {
            if (*first && *second && *first != *second) Engine::Physics::IgnoreCollision(**first, **second);
        }
    }
}

}  // namespace Tavrik
