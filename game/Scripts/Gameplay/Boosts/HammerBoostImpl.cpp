/*
 * Carries out a run of hits, each of which destroys one triple of equal balls and reports it as a
 * merge. A hit reads the shelves anew, chooses a group, fills it up from the queues and then
 * breaks it, so it sees the board as the hit before left it. A hit that finds no triple changes
 * nothing, but still takes its second.
 */
#include "game/Scripts/Gameplay/Boosts/HammerBoostImpl.h"

#include <algorithm>
#include <ranges>

#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Hammer.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/Constants.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kSecondsPerHit = 1;

// The pointer leads into the vector, so it holds only until the vector changes; ChooseTarget
// copies the group before returning.
const PickupGroup* FindGroupOf(const std::vector<PickupGroup>& a_groups, int a_atLeast) {
    const auto group = std::ranges::find_if(
        a_groups, [=](const PickupGroup& a_group) { return std::ssize(a_group.balls) >= a_atLeast; });
    return group == a_groups.end() ? nullptr : &*group;
}

/// Three in the front lines; or else three, two or one in the front and hidden lines together.
std::optional<PickupGroup> ChooseTarget(const std::vector<Ref<Shelf>>& a_shelves) {
    std::vector<PickupGroup> groups;
    for (const Ref<Shelf>& shelf : a_shelves) shelf->GetVisibleItems(groups, 0);
    if (const PickupGroup* triple = FindGroupOf(groups, kMergeSize)) return *triple;

    for (const Ref<Shelf>& shelf : a_shelves) shelf->GetVisibleItems(groups, 1);
    // Larger groups win, since they need less from the queues: with groups of one and two balls,
    // size 3 finds none and size 2 takes the pair.
    for (int size = kMergeSize; size > 0; --size) {
        if (const PickupGroup* group = FindGroupOf(groups, size)) return *group;
    }
    return std::nullopt;
}

/// Takes what the target lacks of a triple out of the queues. When they hold too few, it takes nothing.
bool CompleteFromQueues(const std::vector<Ref<Shelf>>& a_shelves, const PickupGroup& a_target) {
    // Counting comes before any queue is touched, which is how a failed attempt leaves the board
    // as it was. A pair then lacks one ball, a single ball two.
    std::ptrdiff_t copies = 0;
    for (const Ref<Shelf>& shelf : a_shelves) copies += std::ranges::count(shelf->AllIds(), a_target.id);
    if (copies < kMergeSize) return false;
    int missing = kMergeSize - static_cast<int>(a_target.balls.size());
    for (const Ref<Shelf>& shelf : a_shelves) shelf->ModifyClosedData(a_target.id, missing);
    return true;
}

void BreakThese(const PickupGroup& a_target) {
    auto* visual = Spawn<BoostVisualVFX_Hammer>(Constants::VFX::VFX_Visual_Hammer);
    // A group may hold more than three balls, and the rest stay. The effect is made before the
    // ball is destroyed because it is built from that ball.
    for (const Ref<Pickup>& ball : a_target.balls | std::views::take(kMergeSize)) {
        if (visual) visual->CreateVFXFrom(*ball);
        ball->CurrentShelf()->DestroyPickUp(*ball);
    }
    if (visual) visual->SetAnimationInMotion();
    // The three balls may come from different shelves, so no shelf is named.
    MergeGameMode::Instance()->OnMerge(nullptr, a_target.id);
}

}  // namespace

Task<> HammerBoostImpl::Implement(int /*a_amount*/, Item a_boostData) {
    if (a_boostData.amount > 1) CreateVisual(Constants::VFX::VFX_BigVisual_Hammer, RandomSpot());
    for (int hit = 0; hit < a_boostData.amount; ++hit) {
        Hit();
        // The wait also follows the last hit: with 3 hits, at 0, 1 and 2 seconds, the visual goes
        // at 3.
        co_await Wait(kSecondsPerHit);
    }
    RemoveVisual();
}

void HammerBoostImpl::Hit() {
    const std::optional<PickupGroup> target = ChooseTarget(Shelves());
    if (target && CompleteFromQueues(Shelves(), *target)) BreakThese(*target);
}

}  // namespace Quelbor
