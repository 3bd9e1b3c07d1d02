/*
 * Shows the player a possible move with a hand that presses on one ball and glides to a free slot
 * beside another of the same id. SetNewPair looks for such a pair at the start and after each
 * merge event, and StartPointing loops the animation until the next search kills it.
 */
#include "game/Scripts/Gameplay/Tutorial/PointerHand.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr Vec3 kPressStrength{0.1f};
constexpr float kPressSeconds = 0.5f;
constexpr float kMoveSeconds = 1;
constexpr float kRestSeconds = 0.75f;

bool HasInFront(const Shelf& a_shelf, int a_id) {
    return std::ranges::any_of(a_shelf.ActivePickups(),
                               [=](const Ref<Pickup>& a_pickup) { return a_pickup && a_pickup->ID == a_id; });
}

}  // namespace

ENGINE_COMPONENT(PointerHand);

void PointerHand::OnStart() {
    MergeGameMode::Instance()->e_onMergeEvent.Subscribe(*this, &PointerHand::SetNewPair);
    SetNewPair();
}

void PointerHand::SetNewPair() {
    m_sequence.Kill();
    const Pickup* first = nullptr;
    const Shelf* target = nullptr;
    for (const Ref<Shelf>& shelf : MergeGameMode::Instance()->levelGenerator->GetShelves()) {
        if (!first) {
            // Pickups lists the front line first, so on a shelf that is not empty this is a front
            // ball. Its own shelf is not considered as the target.
            if (shelf->NotEmpty()) first = shelf->Pickups().front().Get();
        } else if (shelf->HasEmptySpace() && HasInFront(*shelf, first->ID)) {
            // The search goes on, so of several suitable shelves the last one is taken.
            target = shelf.Get();
        }
    }
    if (target) StartPointing(first->Object().Position(), target->SlotPosition(target->GetEmptySpace()));
}

void PointerHand::StartPointing(Vec3 a_from, Vec3 a_to) {
    SceneObject& hand = *m_hangGO;
    Tween::Kill(hand);
    // A press cut short by the kill may have left the hand at another size.
    hand.SetLocalScale(Vec3{1});
    hand.SetLocalPosition({Vec2{m_rect->ToLocal(a_from)}, 0});
    m_sequence = Tween::Sequence(hand)
                     .AppendCallback([&hand, start = hand.LocalPosition()] {
                         // The start is captured once, when the sequence is built, because each
                         // round leaves the hand at the target. A round takes 0.5 + 1 + 0.75 =
                         // 2.25 seconds, the last part with the hand hidden.
                         hand.SetLocalPosition(start);
                         hand.SetActive(true);
                     })
                     .Append(Tween::PunchScale(hand, kPressStrength, kPressSeconds, 1, 1))
                     .Append(Tween::Move(hand, a_to, kMoveSeconds).Ease(EEase::InOutSine))
                     .AppendCallback([&hand] { hand.SetActive(false); })
                     .AppendInterval(kRestSeconds)
                     .Loops(Tween::kForever);
}

void PointerHand::Describe(Fields& a_fields) {
    a_fields.Required("m_hangGO", m_hangGO);
    a_fields.Required("m_rect", m_rect);
}

}  // namespace Quelbor
