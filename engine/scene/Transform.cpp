/*
 * Computes poses and rectangles on demand from the few values that are stored. A setter writes its
 * field and marks the object and all below it stale; the next question for a matrix or size
 * refreshes it, and its parent first. World setters convert into the parent's space and then go
 * through the local ones.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"

namespace Engine {

Rect Transform::ParentRect() const {
    return m_parent ? m_parent->LocalRect() : Rect{};
}

Vec3 Transform::AnchorPoint() const {
    if (!m_hasRect) return Vec3{0};
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors. In a parent from -50 to 50 with anchors 0 and
    // 1, a pivot of 0.25 gives -50 + 100 * 0.25 = -25.
    return {parent.min + parent.Size() * glm::mix(m_anchors.min, m_anchors.max, m_pivot), 0};
}

Vec3 Transform::LocalPosition() const {
    return AnchorPoint() + m_position;
}

void Transform::SetLocalPosition(Vec3 a_position) {
    Change(m_position, a_position - AnchorPoint());
}

void Transform::SetPosition(Vec3 a_position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(a_position) : a_position);
}

Quat Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Transform::SetRotation(Quat a_rotation) {
    SetLocalRotation(glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * a_rotation : a_rotation));
}

Vec3 Transform::WorldScale() const {
    // Multiplied axis by axis, without regard to rotations in between, so it is not an exact
    // measure under a turned parent with uneven scale.
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void Transform::Rotate(Vec3 a_degrees, ESpace a_space) {
    const Quat turn = FromEuler(a_degrees);
    SetRotation(a_space == ESpace::World ? turn * Rotation() : Rotation() * turn);
}

Vec3 Transform::ToLocal(Vec3 a_worldPoint) const {
    const Vec3 local{glm::inverse(WorldMatrix()) * Vec4{a_worldPoint, 1}};
    // A matrix without an inverse yields infinities or NaN, and one such coordinate is enough to
    // spoil the sum.
    return std::isfinite(local.x + local.y + local.z) ? local : Vec3{0};
}

void Transform::SetSize(Vec2 a_size) {
    SetSizeDelta(a_size - ParentRect().Size() * m_anchors.Size());
}

Rect Transform::WorldRect() const {
    const Rect local = LocalRect();
    // Starts inside out, so that the first corner replaces both ends.
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point{ToWorld({corner, 0})};
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void Transform::Invalidate() {
    // Refreshing a child refreshes its parents too, so below a stale object everything is stale
    // already and the walk can stop. Clearing the flag on a child alone would break this.
    if (std::exchange(m_stale, true)) return;
    for (const auto& child : m_children) child->Invalidate();
}

void Transform::CopyPose(const Transform& a_other) {
    m_position = a_other.m_position;
    m_rotation = a_other.m_rotation;
    m_scale = a_other.m_scale;
    m_anchors = a_other.m_anchors;
    m_pivot = a_other.m_pivot;
    m_sizeDelta = a_other.m_sizeDelta;
    m_hasRect = a_other.m_hasRect;
    Invalidate();
}

void Transform::Refresh() const {
    // A parent 100 wide with anchors 0 and 1 and a delta of -20 gives 80; a delta of -120 gives 0,
    // not a negative size.
    m_size = m_hasRect ? glm::max(ParentRect().Size() * m_anchors.Size() + m_sizeDelta, 0.0f) : Vec2{0};
    Mat4 local = glm::mat4_cast(m_rotation);
    // Scaling the columns of the rotation makes the scale apply before the turn.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
    local[3] = Vec4{LocalPosition(), 1};
    m_world = m_parent ? m_parent->WorldMatrix() * local : local;
    m_stale = false;
}

}  // namespace Engine
