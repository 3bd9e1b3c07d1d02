#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quelbor {

class Pickup;

/// The shuffle: the balls are hidden, and copies of them are drawn into a whirl in the middle of the board.
class BoostVisualVFX_Shuffle final : public Engine::Component {
public:
    /// `a_onCreated` runs at the turning point, and must show the balls again. The visual ends in the pool.
    Engine::Task<> BeginPlay(std::vector<Engine::Ref<Pickup>> a_pickups, std::function<void()> a_onCreated);
    void ShowVFX() { m_vfx->SetActive(true); }

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnDisable() override;
    void ReplaceWithCopy(Pickup& a_pickup);

    Engine::Ref<Engine::SpriteRenderer> m_copy;
    Engine::Ref<Engine::SceneObject> m_copies;
    Engine::Ref<Engine::SceneObject> m_vfx;
};

}  // namespace Quelbor
