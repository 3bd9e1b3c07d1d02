#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Items/Item.h"

namespace Engine {
class Fields;
}

namespace Quelbor {

/// A number that belongs to an id.
struct IntStr {
    void Describe(Engine::Fields& a_fields);

    std::string uid;
    int value = 0;
};

/// The boosts: their strengths, prices and the levels that unlock them.
struct BoostsConfig {
    std::string GetRandom() const;
    std::optional<Tavrik::Item> GetData(std::string_view a_uid) const;
    /// A boost without an entry stays locked.
    bool IsUnlocked(std::string_view a_uid, int a_level, int& o_unlocksAt) const;

    void Describe(Engine::Fields& a_fields);

    std::vector<Tavrik::Item> allBoosts;  ///< The amount is the boost's strength.
    Tavrik::Item boostPrice;
    Tavrik::Item startBoostPrice;
    std::vector<IntStr> lvlToUnlock;
};

}  // namespace Quelbor
