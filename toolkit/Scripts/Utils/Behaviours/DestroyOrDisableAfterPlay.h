#pragma once

#include "engine/render/ParticleSystem.h"

namespace Tavrik {

/// Removes its object, or switches it off, once a particle effect has played.
class DestroyOrDisableAfterPlay final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
    void AfterPlay();

    Engine::Ref<Engine::ParticleSystem> PS;
    bool bDestroy = false;
    float Delay = 0;  ///< Seconds after the effect's end.
};

}  // namespace Tavrik
