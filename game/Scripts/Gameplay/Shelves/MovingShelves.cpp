/*
 * Shifts each child every frame along its own rotated axis, and moves one that passes the
 * threshold back by the length of the whole row, which OnStart measures from the first two
 * children.
 */
#include "game/Scripts/Gameplay/Shelves/MovingShelves.h"

#include "engine/assets/Fields.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(MovingShelvesLine);
ENGINE_COMPONENT(MovingShelvesVertical);

void MovingShelves::OnStart() {
    const int amount = Object().ChildCount();
    if (amount < 2) return;
    // Four children 3 apart give 12, or -12 at a negative speed. One that reaches 7.1 returns at
    // -4.9, a spacing behind the rearmost at -1.9.
    const float spacing = glm::dot(Object().Child(1).LocalPosition() - Object().Child(0).LocalPosition(), m_axis);
    m_length = spacing * static_cast<float>(m_speed < 0 ? -amount : amount);
}

void MovingShelves::OnUpdate() {
    for (const auto& child : Object().Children()) {
        Vec3 position = child->LocalPosition() + child->LocalRotation() * m_axis * (m_speed * Time::Delta());
        const float along = glm::dot(position, m_axis);
        if ((along > m_threshold && m_length > 0) || (along < -m_threshold && m_length < 0)) {
            position -= m_axis * m_length;
            position.z = 0;
        }
        child->SetLocalPosition(position);
    }
}

void MovingShelves::Describe(Fields& a_fields) {
    a_fields.Required("m_speed", m_speed);
}

void MovingShelvesVertical::Describe(Fields& a_fields) {
    MovingShelves::Describe(a_fields);
    a_fields.Optional("m_threshold", m_threshold);
}

}  // namespace Quelbor
