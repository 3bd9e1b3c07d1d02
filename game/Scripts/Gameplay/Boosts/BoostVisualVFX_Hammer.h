#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quelbor {

class Pickup;

/// One hit of the hammer: copies of the broken balls fly to the middle of the board.
class BoostVisualVFX_Hammer final : public Engine::Component {
public:
    void CreateVFXFrom(const Pickup& a_pickup);
    /// Plays the hit and then goes back to the pool.
    void SetAnimationInMotion();

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnDisable() override;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_copies;  ///< One without a sprite is free.
    float m_defaultScale = 0.3f;
};

}  // namespace Quelbor
