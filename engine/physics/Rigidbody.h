#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the collider of its own object solid and lets the object fall, without turning, on game time.
/// Bodies meet only other bodies, so the colliders of children just ride along.
///
/// Fields: `static` (a floor: it never moves by itself), `lockX` (it only falls).
/// Boxes rest 0.015 apart, so for a pitch of 1.6 make them 1.585 high. Leave a gap between columns, or they jam.
class Rigidbody final : public Component {
public:
    bool IsStatic() const { return m_static; }
    bool LocksX() const { return m_lockX; }

    void Describe(Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_static = false;
    bool m_lockX = false;
};

}  // namespace Engine
