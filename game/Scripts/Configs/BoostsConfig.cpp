/*
 * Answers questions about boosts by searching lists read from data. The searches run from the
 * front and take the first match, so a repeated id hides its later entries. Strengths and unlock
 * levels are separate lists, so a boost can be found by one lookup and be unknown to the other.
 */
#include "game/Scripts/Configs/BoostsConfig.h"

#include <algorithm>

#include "toolkit/Scripts/Utils/Helpers/Lists.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

void IntStr::Describe(Fields& a_fields) {
    a_fields.Required("uid", uid);
    a_fields.Required("value", value);
}

std::string BoostsConfig::GetRandom() const {
    return ExtensionMethods::Random(allBoosts).id;
}

std::optional<Item> BoostsConfig::GetData(std::string_view a_uid) const {
    const auto boost = std::ranges::find(allBoosts, a_uid, &Item::id);
    if (boost == allBoosts.end()) return std::nullopt;
    return *boost;
}

bool BoostsConfig::IsUnlocked(std::string_view a_uid, int a_level, int& o_unlocksAt) const {
    const auto entry = std::ranges::find(lvlToUnlock, a_uid, &IntStr::uid);
    const bool listed = entry != lvlToUnlock.end();
    // An unlisted id reports 0 here and is still locked, so callers must go by the return value.
    // With an entry of 5, level 4 gives false and level 5 gives true.
    o_unlocksAt = listed ? entry->value : 0;
    return listed && a_level >= o_unlocksAt;
}

void BoostsConfig::Describe(Fields& a_fields) {
    a_fields.Required("allBoosts", allBoosts);
    a_fields.Required("boostPrice", boostPrice);
    a_fields.Required("startBoostPrice", startBoostPrice);
    a_fields.Required("lvlToUnlock", lvlToUnlock);
}

}  // namespace Quelbor
