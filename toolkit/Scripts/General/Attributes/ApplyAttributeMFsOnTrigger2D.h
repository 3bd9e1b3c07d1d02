#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "toolkit/Scripts/General/Attributes/AttributeModifier.h"

namespace Tavrik {

/// Applies its modifiers to the attribute set of whatever enters its circle.
class ApplyAttributeMFsOnTrigger2D final : public Engine::Component {
public:
    /// The radius becomes the object's scale.
    void Init(float a_radius, std::vector<AttributeModifier> a_mfs);
    void Init(float a_radius, const AttributeModifier& a_mf) { Init(a_radius, std::vector{a_mf}); }

    void Describe(Engine::Fields& a_fields) override;

    Engine::Ref<Engine::CircleCollider> MyCollider;  ///< The object's own unless data names one.

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& a_other);

    std::vector<AttributeModifier> m_mfs;
};

}  // namespace Tavrik
