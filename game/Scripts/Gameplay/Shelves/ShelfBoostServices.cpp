/*
 * Lets boosts look up, remove and turn the balls of a shelf, both the visible ones and the ids
 * still queued. Functions that remove balls report it through OnPickupTaken, and those that give
 * balls a new id ask for a late merge check, since no drop follows that would make one.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Wand.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"

namespace Quelbor {

using namespace Engine;

void Shelf::GetVisibleItems(std::vector<PickupGroup>& o_groups, int a_depth) const {
    if (a_depth != 0 && a_depth != 1) return;
    for (const Ref<Pickup>& pickup : a_depth == 0 ? m_activePickups : m_hiddenPickups) {
        if (!pickup) continue;
        const auto group = std::ranges::find(o_groups, pickup->ID, &PickupGroup::id);
        // Groups already in the list are extended, so one list can be passed through several
        // shelves to collect all their balls of an id together.
        if (group == o_groups.end()) {
            o_groups.push_back({pickup->ID, {pickup}});
        } else {
            group->balls.push_back(pickup);
        }
    }
}

void Shelf::GetAllVisibleItems(std::vector<Ref<Pickup>>& o_pickups) const {
    if (!IsBox()) std::ranges::copy(Pickups(), std::back_inserter(o_pickups));
}

void Shelf::ModifyClosedData(int a_idToFind, int& o_amount) {
    for (LineData& line : m_data.lines) {
        for (int& id : line.pickupIDs) {
            // With 3 wanted and two copies queued, both go and 1 is left for the caller to find
            // elsewhere; at 0 further copies stay.
            if (id != a_idToFind || o_amount <= 0) continue;
            id = kNoPickup;
            --o_amount;
        }
    }
    // An empty line would come forward as nothing, and strand the lines behind it.
    std::erase_if(m_data.lines, std::mem_fn(&LineData::IsEmpty));
    OnPickupTaken();
}

void Shelf::DestroyPickUp(Pickup& a_pickup) {
    // Asked before the slot is cleared, because afterwards the ball would no longer be found in
    // front.
    const bool inFront = IsInFront(a_pickup);
    Line& line = inFront ? m_activePickups : m_hiddenPickups;
    const auto slot = std::ranges::find(line, &a_pickup, &Ref<Pickup>::Get);
    if (slot == line.end()) return;
    *slot = nullptr;
    a_pickup.Remove();
    if (inFront) {
        TryUnlockHiddenLine();
    } else {
        // The front line is unaffected, but a hidden line that has lost its last ball must be
        // refilled, or the queue behind it would never come forward.
        TryCreateHiddenLine();
    }
    OnPickupTaken();
}

void Shelf::ReplacePickupWith(std::vector<int>& o_ids) {
    // GetAllVisibleItems leaves boxes out as well, so the balls collected and the balls dealt to
    // are the same.
    if (IsBox()) return;
    for (const Line* line : {&m_activePickups, &m_hiddenPickups}) {
        for (const Ref<Pickup>& pickup : *line) ReplacePickupRoutine(pickup.Get(), o_ids);
    }
    CheckMergeSoon();
}

void Shelf::ReplacePickupRoutine(Pickup* a_pickup, std::vector<int>& o_ids) {
    if (o_ids.empty()) return;
    const auto drawn = o_ids.begin() + Random::Range(0, static_cast<int>(o_ids.size()));
    if (!a_pickup || *drawn < 0) return;
    a_pickup->SetNewID(*drawn, m_levelGenerator->GetVisualIdFor(*drawn));
    a_pickup->SetActive(a_pickup->IsActive(), false);
    a_pickup->AnimateReplacement();
    // Erased last, as the lines above still read the iterator. Each entry serves one ball: {3, 3,
    // 5} over three balls gives two 3s and a 5 in random order.
    o_ids.erase(drawn);
}

int Shelf::ChangeRandomItemTo(int a_newId) {
    const auto first = std::ranges::find_if(m_activePickups, &Ref<Pickup>::Get);
    if (first == m_activePickups.end()) return kNoPickup;
    const int formerId = (*first)->ID;
    (*first)->ChangeTo(a_newId, m_levelGenerator->GetVisualIdFor(a_newId));
    CheckMergeSoon();
    return formerId;
}

void Shelf::ChangeConcreteItemTo(int a_newId, const std::string& a_newVisualID, const std::vector<int>& a_ids,
                                 BoostVisualVFX_Wand* a_visual) {
    // The list must hold real ids only: a negative one would match the empty entries of queued
    // lines and turn them into balls.
    const auto isListed = [&](int a_id) { return std::ranges::count(a_ids, a_id) > 0; };
    for (const Ref<Pickup>& pickup : Pickups()) {
        if (!isListed(pickup->ID)) continue;
        pickup->ChangeTo(a_newId, a_newVisualID);
        if (a_visual) a_visual->CreateLineTo(*pickup);
    }
    // The queue changes now, so that a later wand or hammer finds these balls under their new id.
    for (LineData& line : m_data.lines) std::ranges::replace_if(line.pickupIDs, isListed, a_newId);
    CheckMergeSoon();
}

}  // namespace Quelbor
