#include "toolkit/Scripts/General/Lifetime.h"

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(Lifetime);

void Lifetime::SetLifetime(float a_seconds) {
    m_lifetime = a_seconds;
    if (IsActiveAndEnabled()) SetUpdating(m_lifetime > 0);
}

void Lifetime::Describe(Fields& a_fields) {
    a_fields.Optional("lifetime", m_lifetime);
}

void Lifetime::OnEnable() {
    m_enabledAt = Time::Now();
    // Most pooled objects stay until they are put back, and have nothing to do in a frame.
    SetUpdating(m_lifetime > 0);
}

void Lifetime::Remove() {
    ExtensionMethods::CustomDestroy(Object());
}

void Lifetime::OnUpdate() {
    if (Time::Now() - m_enabledAt < m_lifetime) return;
    Remove();
    m_enabledAt = Time::Now();
}

}  // namespace Tavrik
