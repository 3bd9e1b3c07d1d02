/*
 * Makes a stone lose its parts one at a time, from the last to the first, as merges are announced
 * while it is active.
 */
#include "game/Scripts/Gameplay/PickupStone.h"

#include "engine/assets/Fields.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(PickupStone);

void PickupStone::Init(int a_id, bool a_unknown, bool a_active, Shelf& a_shelf) {
    Pickup::Init(a_id, a_unknown, a_active, a_shelf);
    m_idx = static_cast<int>(m_parts.size());
    // A pooled stone is still subscribed from its last use.
    auto& onMerge = MergeGameMode::Instance()->e_onMergeEvent;
    onMerge.Unsubscribe(*this);
    onMerge.Subscribe(*this, &PickupStone::OnMerge);
}

void PickupStone::OnMerge() {
    // With three parts m_idx starts at 3, so parts 2, 1 and 0 fall in turn, and at 0 further
    // merges change nothing.
    if (!IsActive() || m_idx <= 0) return;
    if (Animator* part = m_parts[--m_idx]->Object().Get<Animator>()) part->SetTrigger("Fall");
}

void PickupStone::Describe(Fields& a_fields) {
    Pickup::Describe(a_fields);
    a_fields.Required("m_parts", m_parts);
}

}  // namespace Quelbor
