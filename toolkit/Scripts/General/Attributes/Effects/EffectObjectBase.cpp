#include "toolkit/Scripts/General/Attributes/Effects/EffectObjectBase.h"

using namespace Engine;

namespace Tavrik {

ENGINE_COMPONENT(EffectObjectBase);

void EffectObjectBase::BeginPlay(const Ref<SceneObject>& a_instigator) {
    m_instigator = a_instigator;
}

}  // namespace Tavrik
