#pragma once

#include "toolkit/Scripts/General/Attributes/Effects/AEffect.h"

namespace Tavrik {

/// Spawns the templates of its payload, on a later frame, where the instigator stood.
class EffectSpawnObject final : public AEffect {
public:
    using AEffect::AEffect;

    void Activate(const Engine::Ref<Engine::SceneObject>& a_instigator) override;
};

}  // namespace Tavrik
