/*
 * Puts a dropped ball into a front slot, either a free one or, on a full line, one whose ball goes
 * back to the slot the dropped ball came from. Both ways pick the nearest slot, record the new
 * places with Store and let SnapTo move the balls there. Only a move into a free slot can empty
 * the origin's front line, so only that one calls EmptyMe.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "game/Scripts/Gameplay/PickupItem.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr auto kLogicalError = "Logical error";
constexpr float kSnapSeconds = 0.05f;

/// Of the slots that have a distance the nearest, and of equals the first.
template <class Distance>
std::optional<int> NearestSlot(const Shelf::Line& a_line, Distance a_distanceTo) {
    std::optional<int> nearest;
    for (int slot = 0; slot < std::ssize(a_line); ++slot) {
        const std::optional<float> distance = a_distanceTo(slot);
        if (distance && (!nearest || distance < a_distanceTo(*nearest))) nearest = slot;
    }
    return nearest;
}

}  // namespace

bool Shelf::PlaceThisHere(PickupItem& a_pickup) {
    const std::optional<int> slot = GetClosestTo(a_pickup);
    // The search offers free slots and the ball's own, so an occupied result means that the ball
    // is already there.
    if (!slot || m_activePickups[*slot]) return false;

    Shelf& origin = *a_pickup.CurrentShelf();
    // Read now, because Store overwrites it.
    const int oldSlot = a_pickup.PosOnShelf();
    // Stored before the old slot is cleared: within one shelf, a lone ball would otherwise leave
    // the front line empty for a moment and call the hidden line forward.
    Store(a_pickup, *slot);
    origin.EmptyMe(a_pickup, oldSlot);
    SnapTo(a_pickup, PositionByIdx(*slot));
    return true;
}

bool Shelf::PlaceThisHereWithSwitch(PickupItem& a_pickup) {
    const std::optional<int> slot = GetClosestToWithSwitch(a_pickup);
    if (!slot) {
        Log::Error(kLogicalError);
        return false;
    }
    auto* displaced = dynamic_cast<PickupItem*>(m_activePickups[*slot].Get());
    // Only a PickupItem can be swapped away; with another kind of ball nothing has changed yet.
    if (!displaced) return false;

    Shelf& origin = *a_pickup.CurrentShelf();
    // Goes first, while the dropped ball still knows its old slot. It overwrites that slot, so
    // neither line loses a ball.
    origin.Store(*displaced, a_pickup.PosOnShelf());
    Store(a_pickup, *slot);
    SnapTo(a_pickup, PositionByIdx(*slot));
    SnapTo(*displaced, origin.PositionByIdx(displaced->PosOnShelf()));
    return true;
}

void Shelf::EmptyMe(PickupItem& a_pickup, int a_oldIdx) {
    // Clears the slot only if it really holds this ball, so a wrong index cannot remove another.
    if (a_oldIdx < 0 || a_oldIdx >= std::ssize(m_activePickups) || m_activePickups[a_oldIdx].Get() != &a_pickup) {
        Log::Error(kLogicalError);
        return;
    }
    m_activePickups[a_oldIdx] = nullptr;
    TryUnlockHiddenLine();
    OnPickupTaken();
}

void Shelf::SnapTo(Pickup& a_pickup, float a_x) {
    a_pickup.SetTrigger("FallBack");
    a_pickup.MoveForward(a_x, kSnapSeconds, 0, [&a_pickup] { a_pickup.OnPutDown(); });
}

std::optional<int> Shelf::GetClosestTo(const Pickup& a_pickup) const {
    // In the container's space, where the slot positions are given; the swap below compares world
    // positions of balls instead.
    const float x = m_activeContainer->ToLocal(a_pickup.Object().Position()).x;
    return NearestSlot(m_activePickups, [&](int a_slot) -> std::optional<float> {
        const Pickup* standing = m_activePickups[a_slot].Get();
        if (standing && standing != &a_pickup) return std::nullopt;
        return std::abs(PositionByIdx(a_slot) - x);
    });
}

std::optional<int> Shelf::GetClosestToWithSwitch(const Pickup& a_pickup) const {
    if (!IsFull()) {
        Log::Error("ERROR SWAPPING");
        return std::nullopt;
    }
    const float x = a_pickup.Object().Position().x;
    return NearestSlot(m_activePickups,
                       [&](int a_slot) { return std::abs(m_activePickups[a_slot]->Object().Position().x - x); });
}

// Leaves the ball's former slot as it is, which the caller has to clear or refill. The world pose
// is kept so that the ball does not jump before its move starts.
void Shelf::Store(Pickup& a_pickup, int a_slot) {
    a_pickup.SetCurrentShelf(this);
    a_pickup.SetPos(a_slot);
    a_pickup.Object().SetParent(m_activeContainer.Get(), EKeep::WorldPose);
    m_activePickups[a_slot] = a_pickup;
}

}  // namespace Quelbor
