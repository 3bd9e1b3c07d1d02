/*
 * Listens to a circle collider from creation on, and at each entry applies the stored modifiers,
 * in list order, to the `AttributeSet` of the object that came in. The list comes from data or
 * from `Init`, and a new one counts from the next entry.
 */
#include "toolkit/Scripts/General/Attributes/ApplyAttributeMFsOnTrigger2D.h"

#include "toolkit/Scripts/General/Attributes/AttributeSet.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(ApplyAttributeMFsOnTrigger2D);

void ApplyAttributeMFsOnTrigger2D::Init(float a_radius, std::vector<AttributeModifier> a_mfs) {
    Object().SetLocalScale(Vec3{a_radius});
    m_mfs = std::move(a_mfs);
}

void ApplyAttributeMFsOnTrigger2D::Describe(Fields& a_fields) {
    a_fields.Optional("MyCollider", MyCollider);
    a_fields.Optional("m_mfs", m_mfs);
}

void ApplyAttributeMFsOnTrigger2D::OnCreate() {
    if (!MyCollider) MyCollider = Object().Get<CircleCollider>();
    // Without a collider at this point nothing is subscribed, and setting `MyCollider` later does
    // not change that.
    if (MyCollider) MyCollider->e_onTriggerEnter.Subscribe(*this, &ApplyAttributeMFsOnTrigger2D::OnTriggerEnter);
}

void ApplyAttributeMFsOnTrigger2D::OnTriggerEnter(Collider& a_other) {
    const Ref<AttributeSet> set = a_other.Object().Get<AttributeSet>();
    // A copy, because a listener of the set may call `Init`.
    for (const AttributeModifier& mf : std::vector{m_mfs}) {
        // Tested on every pass, because listeners run between two modifiers.
        if (set) set->ApplyAttributeModifier(mf);
    }
}

}  // namespace Tavrik
