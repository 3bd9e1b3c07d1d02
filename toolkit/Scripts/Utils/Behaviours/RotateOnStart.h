#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// Turns its object once, by fixed or by random angles.
class RotateOnStart final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    bool bRandomBetween = false;         ///< Draws each angle from 0 up to the given one.
    bool bUseNegativesInRandom = false;  ///< Draws from its negative instead of from 0.
    Engine::Vec3 Angles{0};
    Engine::ESpace Space = Engine::ESpace::World;

private:
    void OnStart() override;
};

}  // namespace Tavrik
