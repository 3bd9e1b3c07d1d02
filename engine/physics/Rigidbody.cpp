/*
 * Enters the rigid body in the run's BodySimulation while it is enabled. The simulation keeps a
 * plain pointer to it, so disabling must take it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/physics/detail/BodySimulation.h"

namespace Engine {

ENGINE_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& a_fields) {
    a_fields.Optional("static", m_static);
    a_fields.Optional("lockX", m_lockX);
}

void Rigidbody::OnEnable() {
    PerRun<BodySimulation>().Add(*this);
}

void Rigidbody::OnDisable() {
    PerRun<BodySimulation>().Remove(*this);
}

}  // namespace Engine
