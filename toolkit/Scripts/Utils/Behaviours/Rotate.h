#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// Keeps its object turning.
class Rotate final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    Engine::Vec3 RotateSpeed{0};  ///< Degrees a second about x, y and z.
    Engine::ESpace Space = Engine::ESpace::World;
    bool ignoreTimescale = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Tavrik
