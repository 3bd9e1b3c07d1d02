#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// The run's active colliders, in the order in which they were enabled, and what each trigger holds.
class ColliderSet {
public:
    void Add(Collider& a_collider);
    void Remove(Collider& a_collider);
    std::span<Collider* const> All() const { return m_colliders; }

    /// Tells each trigger of the colliders that have entered it since the last call.
    void RaiseTriggers();

private:
    struct Overlap {
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator==(const Overlap&) const = default;
    };

    std::vector<Overlap> FindOverlaps() const;

    std::vector<Collider*> m_colliders;
    std::vector<Collider*> m_triggers;
    std::vector<Overlap> m_overlaps;
};

}  // namespace Engine
