/*
 * Takes each used boost down one of two paths. Most ids get an implementation object that plays an
 * effect, while a freeze becomes an entry in `activeBoosts` that a ticking routine counts down.
 * Listeners hear of both kinds through the same event.
 */
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Scripts/Gameplay/Boosts/HammerBoostImpl.h"
#include "game/Scripts/Gameplay/Boosts/MoreTimeBoostImpl.h"
#include "game/Scripts/Gameplay/Boosts/ShuffleBoostImpl.h"
#include "game/Scripts/Gameplay/Boosts/WandBoostImpl.h"
#include "game/Scripts/Gameplay/Boosts/XPBoostImpl.h"
#include "game/Scripts/General/Constants.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Boosts;

namespace {

std::unique_ptr<BoostImpl> CreateImpl(std::string_view a_id) {
    if (a_id == HAMMER || a_id == START_HAMMER) return std::make_unique<HammerBoostImpl>();
    if (a_id == WAND) return std::make_unique<WandBoostImpl>();
    if (a_id == SHUFFLE) return std::make_unique<ShuffleBoostImpl>();
    if (a_id == XP_BOOST) return std::make_unique<XPBoostImpl>();
    if (a_id == MORE_TIME) return std::make_unique<MoreTimeBoostImpl>();
    // Null stands for a freeze as well as for an unknown id; `Play` tells them apart, and an
    // unknown id is still announced.
    return nullptr;
}

}  // namespace

ENGINE_COMPONENT(BoostsController);

void BoostsController::AddNewBoost(const std::optional<Item>& a_boost) {
    if (!a_boost) {
        Log::Error("Who did this?");
        return;
    }
    StartTask(Play(*a_boost));
}

Task<> BoostsController::Play(Item a_boost) {
    // The task owns the implementation, which therefore lives until the awaited effect has ended.
    // The item is taken by value for the same reason: the task can outlast the caller's copy.
    const std::unique_ptr<BoostImpl> impl = CreateImpl(a_boost.id);
    // The freeze is entered before the event, so a listener that calls `GetActiveBoosts` already
    // finds it.
    if (!impl && a_boost.id == FREEZE) Freeze(a_boost);
    e_onBoostAddedRemoved.Raise(a_boost, true);
    if (impl) co_await impl->Implement(1, a_boost);
}

// The pointer leads into `activeBoosts` and may dangle once a boost is added or ends, so use it at
// once and do not store it.
const Item* BoostsController::GetActiveBoosts(std::string_view a_uid) const {
    const auto boost = std::ranges::find(activeBoosts, a_uid, &Item::id);
    return boost == activeBoosts.end() ? nullptr : &*boost;
}

void BoostsController::Freeze(const Item& a_freeze) {
    // A freeze that comes while one runs lengthens it, so that none of its seconds is lost to the overlap.
    if (const auto running = std::ranges::find(activeBoosts, FREEZE, &Item::id); running != activeBoosts.end()) {
        // With 3 ticks left, a freeze of 10 makes 13. Both uses are announced, but only one end
        // will be.
        running->amount += a_freeze.amount;
        return;
    }
    activeBoosts.push_back(a_freeze);
    // A tick counts off the second that has just passed, so the first one waits too: n ticks stop n seconds.
    if (activeBoosts.size() == 1) ToggleTickCoroutine(true, TickDeltaTimeInSec);
}

void BoostsController::TickRoutine() {
    // Ended boosts are copied out because the event needs them after they have left the list.
    std::vector<Item> ended;
    for (Item& boost : activeBoosts) {
        if (--boost.amount <= 0) ended.push_back(boost);
    }
    std::erase_if(activeBoosts, [](const Item& a_boost) { return a_boost.amount <= 0; });
    // Ticking stops before the events are raised, so a listener that starts a new freeze can start
    // it again without having it switched off here. By then the loops over `activeBoosts` are also
    // over, so the listener may change the list.
    if (activeBoosts.empty()) ToggleTickCoroutine(false);
    for (const Item& boost : ended) e_onBoostAddedRemoved.Raise(boost, false);
}

}  // namespace Quelbor
