#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/Utils/WithTickingCoroutine.h"

namespace Quelbor {

/// Applies every boost used in the level, and counts the timed ones down.
class BoostsController final : public Tavrik::WithTickingCoroutine {
public:
    /// The item's id names the boost and its amount is the strength.
    void AddNewBoost(const std::optional<Tavrik::Item>& a_boost);
    /// Applies the boost as `AddNewBoost` does, and ends when its effect has played: at once for one that plays
    /// nothing, such as a freeze, which only holds the clock.
    Engine::Task<> Play(Tavrik::Item a_boost);
    /// The first timed boost of that id that has ticks left, which are its amount. A listener that hears of one
    /// ending asks this to learn whether another still runs.
    const Tavrik::Item* GetActiveBoosts(std::string_view a_uid) const;

    /// The id that the latest wand turned balls into.
    int MagicWandPickupID() const { return m_magicWandPickupID; }
    void SetMagicWandPickupID(int a_id) { m_magicWandPickupID = a_id; }

    /// True for every use, and false when a timed boost ends.
    Engine::Event<const Tavrik::Item&, bool> e_onBoostAddedRemoved;

private:
    void Freeze(const Tavrik::Item& a_freeze);
    void TickRoutine() override;

    std::vector<Tavrik::Item> activeBoosts;
    int m_magicWandPickupID = 0;
};

}  // namespace Quelbor
