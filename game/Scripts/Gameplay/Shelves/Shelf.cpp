/*
 * Serves the balls of a level in two rows: the first line stands in front, the second is hidden
 * behind it, and the rest wait as ids in the queue. When the last front ball goes, by a merge or
 * otherwise, TryUnlockHiddenLine brings the hidden line forward and refills it from the queue;
 * once no ball is left, OnShelfEmptied runs. Four flags (blocked, merging, line arriving, retired)
 * decide through AcceptsDrops whether the collider is on.
 */
#include "game/Scripts/Gameplay/Shelves/Shelf.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/Gameplay/Shelves/AdChain.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/VibroController.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr auto kPickupTag = "PickupItem";
/// How long a shelf counts as merging after its three balls have gone: it takes no move, and its hidden row waits.
constexpr float kShelfMergingSeconds = 0.5f;
constexpr float kMoveForwardSeconds = 0.25f;
constexpr float kLineArrivalSeconds = 0.5f;
// Longer than kMoveForwardSeconds, so that an arriving line gets its whole move before it is
// checked.
constexpr float kLateMergeSeconds = 0.45f;
// A draw must exceed this for the praise to appear, so a higher value makes it rarer.
constexpr float kChanceOfNoPraise = 0.8f;

}  // namespace

ENGINE_COMPONENT(Shelf);

void Shelf::BeginPlay(ShelfData a_data, LevelGenerator& a_levelGenerator) {
    m_levelGenerator = a_levelGenerator;
    m_data = std::move(a_data);
    std::erase_if(m_data.lines, std::mem_fn(&LineData::IsEmpty));
    CreateLineOnShelf(m_activePickups, true);
    CreateLineOnShelf(m_hiddenPickups, false);
    // Comes last, because the chain blocks the shelf at once and that refreshes the colliders of
    // the balls created above.
    if (m_adChain && !IsBox() && a_levelGenerator.CanLockShelf()) m_adChain->BeginPlay(*this);
}

std::vector<Ref<Pickup>> Shelf::Pickups() const {
    std::vector<Ref<Pickup>> pickups = m_activePickups;
    pickups.insert(pickups.end(), m_hiddenPickups.begin(), m_hiddenPickups.end());
    // Empty slots are dropped, so callers can use each entry without a test, but an index here is
    // not a slot number.
    std::erase(pickups, Ref<Pickup>{});
    return pickups;
}

std::vector<int> Shelf::AllIds() const {
    std::vector<int> ids;
    for (const Ref<Pickup>& pickup : Pickups()) ids.push_back(pickup->ID);
    for (const LineData& line : m_data.lines) {
        std::ranges::copy_if(line.pickupIDs, std::back_inserter(ids), [](int a_id) { return a_id >= 0; });
    }
    return ids;
}

bool Shelf::NotEmpty() const {
    return std::ranges::any_of(m_activePickups, &Ref<Pickup>::Get);
}

int Shelf::GetEmptySpace() const {
    const auto slot = std::ranges::find(m_activePickups, Ref<Pickup>{});
    return slot == m_activePickups.end() ? -1 : static_cast<int>(slot - m_activePickups.begin());
}

Vec3 Shelf::SlotPosition(int a_idx) const {
    return m_activeContainer->ToWorld({PositionByIdx(a_idx), 0, 0});
}

// The chain's object is the lock state itself: AdChain::BeginPlay activates it and DisableChain
// deactivates it.
bool Shelf::IsLocked() const {
    return m_adChain && m_adChain->Object().IsActiveSelf();
}

bool Shelf::IsInFront(const Pickup& a_pickup) const {
    return std::ranges::count(m_activePickups, &a_pickup, &Ref<Pickup>::Get) > 0;
}

void Shelf::CheckMerge() {
    // A full line has no null entry, which makes the comparison below possible. NotEmpty also
    // covers a shelf without slots, which counts as full but has no front element.
    if (m_blocked || !NotEmpty() || !IsFull()) return;
    const int id = m_activePickups.front()->ID;
    if (std::ranges::all_of(m_activePickups, [=](const Ref<Pickup>& a_pickup) { return a_pickup->ID == id; })) {
        StartTask(Merge());
    }
}

void Shelf::CheckMergeSoon() {
    CallLater("CheckMerge", kLateMergeSeconds, [this] { CheckMerge(); });
}

Task<> Shelf::Merge() {
    const int id = m_activePickups.front()->ID;
    // The slots are cleared before the game mode hears of the merge, so whoever looks at this
    // shelf from there finds its front line empty. It also keeps a second CheckMerge from starting
    // the same merge.
    for (Ref<Pickup>& slot : m_activePickups) std::exchange(slot, nullptr)->DoMergeAnimation();
    m_merging = true;
    RefreshColliders();
    if (Random::Value() > kChanceOfNoPraise) SpawnEffect(Constants::VFX::VFX_MergeTextWow, Object().Position());
    MergeGameMode::Instance()->OnMerge(this, id);
    VibroController::Vibrate();

    co_await Wait(kShelfMergingSeconds);
    m_merging = false;
    TryUnlockHiddenLine();
}

// Does nothing but refresh the colliders while a ball is left in front. With lines A, B and C, the
// end of A brings B forward and makes C the hidden line.
void Shelf::TryUnlockHiddenLine() {
    if (!NotEmpty()) {
        // The exchange leaves the member without entries; CreateLineOnShelf pads it to one a slot
        // again, even when the queue is empty.
        for (const Ref<Pickup>& pickup : std::exchange(m_hiddenPickups, {})) {
            if (pickup) MoveForward(*pickup);
        }
        CreateLineOnShelf(m_hiddenPickups, false);
        // Still empty here means that the hidden line had no ball to give, so the shelf has run
        // out.
        m_lineArriving = NotEmpty();
        if (m_lineArriving) {
            const auto onArrived = [this] {
                m_lineArriving = false;
                RefreshColliders();
            };
            Tween::DelayedCall(*this, kLineArrivalSeconds, onArrived).Unscaled();
            CheckMergeSoon();
        } else {
            OnShelfEmptied();
        }
    }
    RefreshColliders();
}

void Shelf::MoveForward(Pickup& a_pickup) {
    // The ball keeps its slot number: one hidden in slot 2 comes to stand in front slot 2.
    Store(a_pickup, a_pickup.PosOnShelf());
    a_pickup.MoveForward(PositionByIdx(a_pickup.PosOnShelf()), kMoveForwardSeconds, 0,
                         [&a_pickup] { a_pickup.SetActive(true); });
}

void Shelf::TryCreateHiddenLine() {
    if (std::ranges::none_of(m_hiddenPickups, &Ref<Pickup>::Get)) CreateLineOnShelf(m_hiddenPickups, false);
}

void Shelf::Validate() {
    m_activePickups.resize(m_xPositions.size());
    m_hiddenPickups.resize(m_xPositions.size());
}

void Shelf::CreateLineOnShelf(Line& o_line, bool a_active) {
    Validate();
    if (m_data.lines.empty()) return;
    // Moved out first, since pop_front destroys the line.
    const std::vector<int> ids = std::move(m_data.lines.front().pickupIDs);
    m_data.lines.pop_front();

    // A line shorter than the shelf leaves the remaining slots empty. A ball beyond the last slot
    // is not allowed: PositionByIdx checks the range and throws.
    for (int slot = 0; slot < std::ssize(ids); ++slot) {
        const int id = ids[slot];
        Pickup* pickup = id >= 0 ? Spawn<Pickup>(kPickupTag) : nullptr;
        if (!pickup) continue;
        pickup->Init(id, m_levelGenerator->CanMakeThisUnknown(id), a_active, *this);
        pickup->SetPos(slot);
        SceneObject& ball = pickup->Object();
        ball.SetParent((a_active ? m_activeContainer : m_hiddenContainer).Get(), EKeep::LocalPose);
        ball.SetLocalPosition({PositionByIdx(slot), 0, 0});
        ball.SetName(fmt::format("Pickup_{}", id));
        o_line[slot] = pickup;
    }
}

void Shelf::BlockAll(bool a_block) {
    m_blocked = a_block;
    if (m_blockingVeil) m_blockingVeil->Object().SetActive(a_block);
    RefreshColliders();
    // CheckMerge ignores a blocked shelf, so three alike may already be waiting when the block is
    // lifted.
    if (!a_block) CheckMergeSoon();
}

void Shelf::Retire() {
    m_retired = true;
    RefreshColliders();
}

void Shelf::DestroyShelf() {
    Retire();
    SceneObject* holder = Object().Parent();
    if (holder) holder->SetActive(false);
}

// Must run after every change to a flag that AcceptsDrops reads, or the collider keeps its former
// state.
void Shelf::RefreshColliders() {
    m_collider->SetEnabled(AcceptsDrops());
    for (const Ref<Pickup>& pickup : Pickups()) pickup->RefreshCollider();
}

void Shelf::Describe(Fields& a_fields) {
    a_fields.Required("m_xPositions", m_xPositions);
    a_fields.Required("m_activeContainer", m_activeContainer);
    a_fields.Required("m_hiddenContainer", m_hiddenContainer);
    a_fields.Optional("m_blockingVeil", m_blockingVeil);
    a_fields.Required("m_collider", m_collider);
    a_fields.Optional("m_adChain", m_adChain);
    a_fields.Optional("hasSecondRow", hasSecondRow);
}

}  // namespace Quelbor
