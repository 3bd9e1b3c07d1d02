/*
 * Answers point and ray queries by asking each collider in the run's set for a distance and
 * keeping the least. It also drives the frame's physics: the bodies move first, then the triggers
 * are checked against where they ended up.
 */
#include "engine/physics/Physics.h"

#include <limits>
#include <optional>

#include "engine/assets/Project.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/physics/detail/BodySimulation.h"
#include "engine/physics/detail/ColliderSet.h"

namespace Engine::Physics {
namespace {

/// The first of the colliders with the least distance; one without a distance does not count.
template <class Distance>
Collider* Nearest(Distance a_distance) {
    Collider* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Collider* collider : PerRun<ColliderSet>().All()) {
        const std::optional<float> distance = a_distance(*collider);
        // An equal distance does not replace the earlier find, so ties go to the collider enabled
        // first.
        if (!distance || *distance >= least) continue;
        least = *distance;
        nearest = collider;
    }
    return nearest;
}

}  // namespace

Mask LayerMask(std::string_view a_layer) {
    // Layer 3 gives 1 << 3 = 8.
    if (const std::optional<int> layer = Project::Get().FindPhysicsLayer(a_layer)) return Mask{1} << *layer;
    Log::Error("There is no physics layer \"{}\"", a_layer);
    return 0;
}

Collider* OverlapPoint(Vec2 a_point, Mask a_mask) {
    return Nearest([&](const Collider& a_collider) -> std::optional<float> {
        // The shift binds before the &: mask 8 shifted by layer 3 leaves 1, so the collider takes
        // part.
        if (!(a_mask >> a_collider.Object().Layer() & 1)) return std::nullopt;
        const Shape shape = a_collider.WorldShape();
        if (!shape.Contains(a_point)) return std::nullopt;
        return glm::distance(a_point, shape.center);
    });
}

SceneObject* Raycast(const Ray& a_ray) {
    // Such a ray runs parallel to the colliders' planes, and the division below would be by zero.
    if (a_ray.direction.z == 0) return nullptr;
    const Collider* hit = Nearest([&](const Collider& a_collider) -> std::optional<float> {
        // Counts in lengths of the direction: from z = -10 with direction z = 2, a collider at z =
        // 0 is at 5. A negative result lies behind the origin.
        const float along = (a_collider.Object().Position().z - a_ray.origin.z) / a_ray.direction.z;
        if (along < 0 || !a_collider.WorldShape().Contains(a_ray.origin + along * a_ray.direction)) return std::nullopt;
        return along;
    });
    return hit ? &hit->Object() : nullptr;
}

void IgnoreCollision(Collider& a_first, Collider& a_second) {
    // Both halves are needed, since the simulation and the triggers each ask just one side of a
    // pair.
    a_first.Ignore(a_second);
    a_second.Ignore(a_first);
    PerRun<BodySimulation>().Refilter();
}

void Step() {
    // While game time stands still, no trigger is raised either, even if objects were moved.
    if (Time::Delta() <= 0) return;
    PerRun<BodySimulation>().Step(Time::Delta());
    PerRun<ColliderSet>().RaiseTriggers();
}

}  // namespace Engine::Physics
