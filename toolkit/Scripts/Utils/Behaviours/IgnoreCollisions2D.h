#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Tavrik {

/// Lets the listed colliders pass through one another.
class IgnoreCollisions2D final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::Collider>> IgnoreUs;
};

}  // namespace Tavrik
