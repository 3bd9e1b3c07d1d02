/*
 * Gives colliders their shape in the world and enters them in the run's ColliderSet while they are
 * enabled. The shape is worked out from the object at each call, so it cannot go stale.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/physics/detail/ColliderSet.h"

namespace Engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(CircleCollider);

void Collider::Ignore(const Collider& a_other) {
    if (!Ignores(a_other)) m_ignored.emplace_back(a_other);
}

bool Collider::Ignores(const Collider& a_other) const {
    return std::find(m_ignored.begin(), m_ignored.end(), &a_other) != m_ignored.end();
}

void Collider::Describe(Fields& a_fields) {
    a_fields.Optional("offset", m_offset);
    a_fields.Optional("trigger", m_trigger);
}

Vec2 Collider::WorldCenter() const {
    return Object().ToWorld({m_offset, 0});
}

Vec2 Collider::AbsoluteScale() const {
    // A mirrored object has a negative scale, which would make the shape count as empty.
    return glm::abs(Vec2{Object().WorldScale()});
}

void Collider::OnEnable() {
    PerRun<ColliderSet>().Add(*this);
}

void Collider::OnDisable() {
    PerRun<ColliderSet>().Remove(*this);
}

Shape BoxCollider::WorldShape() const {
    // The angle is that of the object's x axis as seen in the plane: an axis turned to (0, 1, 0)
    // gives a quarter turn.
    const Vec3 right = Object().Rotation() * Vec3{1, 0, 0};
    return Shape::Box(WorldCenter(), m_size * AbsoluteScale(), std::atan2(right.y, right.x));
}

void BoxCollider::Describe(Fields& a_fields) {
    Collider::Describe(a_fields);
    a_fields.Optional("size", m_size);
}

Shape CircleCollider::WorldShape() const {
    const Vec2 scale = AbsoluteScale();
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5.
    return Shape::Circle(WorldCenter(), m_radius * std::max(scale.x, scale.y));
}

void CircleCollider::Describe(Fields& a_fields) {
    Collider::Describe(a_fields);
    a_fields.Optional("radius", m_radius);
}

}  // namespace Engine
