#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
}

namespace Quelbor {

/// Starts a face's animation after a random pause, so that the balls do not all blink at once.
class Pickup_Face final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Animator> m_animator;
    Engine::Tween m_delayedCallTween;
};

}  // namespace Quelbor
