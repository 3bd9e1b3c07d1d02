/*
 * Keeps the lists of enabled colliders and triggers, and finds which pairs overlap now but did not
 * at the last call. Listeners may disable colliders while the events are raised, so the stored
 * overlaps double as a record of which pairs still stand.
 */
#include "engine/physics/detail/ColliderSet.h"

#include <algorithm>
#include <utility>

namespace Engine {

void ColliderSet::Add(Collider& a_collider) {
    m_colliders.push_back(&a_collider);
    // The flag is read only here, on enabling.
    if (a_collider.IsTrigger()) m_triggers.push_back(&a_collider);
}

void ColliderSet::Remove(Collider& a_collider) {
    std::erase(m_colliders, &a_collider);
    std::erase(m_triggers, &a_collider);
    // A collider that is enabled again inside a trigger thus counts as entering anew.
    std::erase_if(m_overlaps, [&](const Overlap& a_overlap) {
        return a_overlap.trigger == &a_collider || a_overlap.visitor == &a_collider;
    });
}

void ColliderSet::RaiseTriggers() {
    const std::vector<Overlap> now = FindOverlaps();
    // Stored before any event is raised, so that Remove can strike pairs from it while the loop
    // runs over its own copy.
    const std::vector<Overlap> before = std::exchange(m_overlaps, now);
    const auto holds = [](const std::vector<Overlap>& a_list, const Overlap& a_overlap) {
        return std::ranges::find(a_list, a_overlap) != a_list.end();
    };
    for (const Overlap& overlap : now) {
        // An earlier listener may have removed either of the two.
        if (!holds(before, overlap) && holds(m_overlaps, overlap)) {
            overlap.trigger->e_onTriggerEnter.Raise(*overlap.visitor);
        }
    }
}

std::vector<ColliderSet::Overlap> ColliderSet::FindOverlaps() const {
    std::vector<Overlap> overlaps;
    for (Collider* trigger : m_triggers) {
        const Shape area = trigger->WorldShape();
        for (Collider* visitor : m_colliders) {
            // Other triggers count as visitors too, so two that overlap report each other.
            if (&visitor->Object() == &trigger->Object() || trigger->Ignores(*visitor)) continue;
            if (area.Overlaps(visitor->WorldShape())) overlaps.push_back({trigger, visitor});
        }
    }
    return overlaps;
}

}  // namespace Engine
