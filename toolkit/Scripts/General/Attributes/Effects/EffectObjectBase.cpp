/*
 * Keeps the instigator for subclasses, so an override has to call this to have `m_instigator` set.
 */
#include "toolkit/Scripts/General/Attributes/Effects/EffectObjectBase.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(EffectObjectBase);

void EffectObjectBase::BeginPlay(const Ref<SceneObject>& a_instigator) {
    m_instigator = a_instigator;
}

}  // namespace Tavrik
