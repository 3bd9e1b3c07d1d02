#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tavrik {

/// Moves its object, or else scales it, between a shown and a hidden state, also while the game is paused.
class UIShowHideElement final : public Engine::Component {
public:
    /// Each gives the tween that it started, which is empty when the element neither moves nor scales.
    Engine::Tween Show(bool a_fromHidden);
    Engine::Tween Hide(bool a_fromShown);

    void Describe(Engine::Fields& a_fields) override;

    bool bMove = false;
    Engine::Vec2 HiddenPosition{0};
    Engine::Vec2 ShownPosition{0};
    bool bScale = false;
    Engine::Vec3 HiddenScale{0};
    Engine::Vec3 ShownScale{1};
    float Duration = 0.3f;
    float Delay = 0;
    Engine::Curve Ease;
    bool DisableAfterHide = true;

private:
    Engine::Tween AnimateTo(Engine::Vec2 a_position, Engine::Vec3 a_scale);
};

}  // namespace Tavrik
