#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Quelbor {

/// The hand of the first level: it shows a ball the way to a shelf with one of its kind, anew after every merge.
class PointerHand final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    void OnStart() override;
    void SetNewPair();
    void StartPointing(Engine::Vec3 a_from, Engine::Vec3 a_to);

    Engine::Ref<Engine::SceneObject> m_hangGO;
    Engine::Ref<Engine::SceneObject> m_rect;
    Engine::Tween m_sequence;
};

}  // namespace Quelbor
