#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

/// The rocking wand, with a beam to each ball that it turns.
class BoostVisualVFX_Wand final : public Engine::Component {
public:
    void CreateLineTo(Engine::SceneObject& a_dest);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    // These two are the visual's first children, and the beams follow them.
    Engine::Ref<Engine::SceneObject> m_rendererGO;
    Engine::Ref<Engine::SceneObject> m_wand;
};

}  // namespace Quelbor
