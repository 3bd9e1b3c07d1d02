/*
 * Keeps a list of the enabled controllers and applies them by rank, parents before children.
 * Rebuild works the ranks out each time, as objects may have moved in the hierarchy since the last
 * one.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

/// The active controllers. Those of equal rank do not depend on each other.
struct Controllers {
    struct Entry {
        LayoutController* controller = nullptr;
        int rank = 0;
    };

    std::vector<Entry> entries;
};

int Rank(const LayoutController& a_controller) {
    int depth = 0;
    for (const SceneObject* object = a_controller.Object().Parent(); object; object = object->Parent()) ++depth;
    // At depth 3 a controller that sizes its own object gets 6 and any other 7, both ahead of the
    // 8 at depth 4.
    return 2 * depth + (a_controller.SizesOwnObject() ? 0 : 1);
}

}  // namespace

void LayoutController::OnEnable() {
    PerRun<Controllers>().entries.push_back({this});
}

void LayoutController::OnDisable() {
    std::erase_if(PerRun<Controllers>().entries, [this](const auto& a_entry) { return a_entry.controller == this; });
}

void Layout::Rebuild() {
    auto& entries = PerRun<Controllers>().entries;
    for (auto& entry : entries) entry.rank = Rank(*entry.controller);
    std::ranges::sort(entries, {}, &Controllers::Entry::rank);
    for (const EAxis axis : {kAxisX, kAxisY}) {
        // Apply must not enable or disable a controller, as that would alter the list during this
        // walk.
        for (const auto& entry : entries) entry.controller->Apply(axis);
    }
}

void Layout::SetLength(SceneObject& a_object, EAxis a_axis, float a_length) {
    const float change = a_length - a_object.Size()[a_axis];
    if (std::abs(change) < kRoundingNoise) return;
    Vec2 sizeDelta = a_object.SizeDelta();
    // Adds the difference because the delta need not equal the size: going from 100 to 130 turns a
    // delta of 20 into 50.
    sizeDelta[a_axis] += change;
    a_object.SetSizeDelta(sizeDelta);
}

}  // namespace Engine
