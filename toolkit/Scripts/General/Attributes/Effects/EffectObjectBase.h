#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// The base of what an effect spawns, which learns who caused it.
class EffectObjectBase : public Engine::Component {
public:
    virtual void BeginPlay(const Engine::Ref<Engine::SceneObject>& a_instigator);

protected:
    Engine::Ref<Engine::SceneObject> m_instigator;
};

}  // namespace Tavrik
