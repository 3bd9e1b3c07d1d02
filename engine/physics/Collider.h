#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A shape on its object's layer, which queries find while it is active and enabled. By itself it stops nothing.
///
/// Fields: `offset` (of its centre), `trigger` (it reports the colliders that enter it).
class Collider : public Component {
public:
    /// Where it is now.
    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool IsTrigger() const { return m_trigger; }

    /// One half of `Physics::IgnoreCollision`.
    void Ignore(const Collider& a_other);
    bool Ignores(const Collider& a_other) const;

    void Describe(Fields& a_fields) override;

    Event<Collider&> e_onTriggerEnter;

protected:
    Vec2 WorldCenter() const;
    Vec2 AbsoluteScale() const;

private:
    void OnEnable() final;
    void OnDisable() final;

    Vec2 m_offset{0};
    bool m_trigger = false;
    std::vector<Ref<const Collider>> m_ignored;
};

/// Fields: `size` (1), `offset`, `trigger`.
class BoxCollider final : public Collider {
public:
    Shape WorldShape() const override;
    void Describe(Fields& a_fields) override;

private:
    Vec2 m_size{1};
};

/// Fields: `radius` (0.5), `offset`, `trigger`.
class CircleCollider final : public Collider {
public:
    Shape WorldShape() const override;
    void Describe(Fields& a_fields) override;

private:
    float m_radius = 0.5f;
};

}  // namespace Engine
