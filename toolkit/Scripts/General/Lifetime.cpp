#include "toolkit/Scripts/General/Lifetime.h"

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(Lifetime);

void Lifetime::Describe(Fields& a_fields) {
    a_fields.Optional("lifetime", lifetime);
}

void Lifetime::OnEnable() {
    m_timer = 0;
    // Most pooled objects stay until they are put back, and have nothing to do in a frame.
    SetUpdating(lifetime > 0);
}

void Lifetime::Remove() {
    ExtensionMethods::CustomDestroy(Object());
}

void Lifetime::OnUpdate() {
    if (lifetime <= 0) return;
    m_timer += Time::Delta();
    if (m_timer < lifetime) return;
    Remove();
    m_timer = 0;
}

}  // namespace Tavrik
