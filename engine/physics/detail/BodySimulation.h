#pragma once

#include <memory>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

/// Keeps a Box2D body for each active rigid body, and each in step with its object.
class BodySimulation final : private b2ContactFilter {
public:
    void Add(Rigidbody& a_rigidbody);
    void Remove(Rigidbody& a_rigidbody);
    /// Has the contacts between bodies checked anew for ignored pairs.
    void Refilter();
    void Step(float a_seconds);

private:
    struct Entry {
        Rigidbody* rigidbody = nullptr;
        Ref<Collider> collider;
        b2Body* body = nullptr;  ///< Made at the first step, once its object has been put in place.
        Vec2 position{0};        ///< Where the last step left the object.
    };

    bool ShouldCollide(b2Fixture* a_first, b2Fixture* a_second) override;
    const Collider& ColliderOf(const b2Body& a_body) const;

    void CreateBody(Entry& a_entry);
    void FollowObject(Entry& a_entry);
    static void MoveObject(Entry& a_entry);
    void WakeAll();

    std::unique_ptr<b2World> m_world;  ///< Only while there are bodies.
    std::vector<Entry> m_entries;
};

}  // namespace Engine
