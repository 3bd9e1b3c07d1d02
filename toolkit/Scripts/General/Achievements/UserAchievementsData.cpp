/*
 * Keeps one entry per achievement: a copy of its current config level that also carries the
 * player's progress, update time and unclaimed rewards. A report changes the progress in place and
 * asks the config which level that reaches. On a rise, a fresh entry for the higher level replaces
 * the old one, and then the event is raised. Entries have to be added first, since a report for an
 * unknown id is only logged.
 */
#include "toolkit/Scripts/General/Achievements/UserAchievementsData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;

void UserAchievementsData::Add(AchievementData a_entry) {
    if (!dataTable) dataTable.emplace();
    // The key below is read from the new entry, because the argument has been moved from.
    const auto entry = std::make_shared<AchievementData>(std::move(a_entry));
    (*dataTable)[entry->id] = entry;
}

std::shared_ptr<AchievementData> UserAchievementsData::Get(std::string_view a_id) const {
    const auto* entry = dataTable ? dataTable->Find(a_id) : nullptr;
    return entry ? *entry : nullptr;
}

int UserAchievementsData::GetUnclaimedRewardsAmount() const {
    if (!dataTable) return 0;
    int amount = 0;
    for (const auto& [id, entry] : *dataTable) amount += entry->GetUnclaimedRewardsAmount();
    return amount;
}

std::optional<Item> UserAchievementsData::ClaimReward(const AchievementsConfig& a_config, std::string_view a_id) {
    const std::shared_ptr<AchievementData> entry = Get(a_id);
    return entry ? entry->ClaimReward(a_config) : std::nullopt;
}

std::shared_ptr<AchievementData> UserAchievementsData::UpdateProgress(const AchievementsConfig& a_config,
                                                                      std::string_view a_id, int a_delta, bool a_set) {
    if (a_id.empty()) return nullptr;
    const std::shared_ptr<AchievementData> entry = Get(a_id);
    if (!entry) {
        Log::Error("UpdateProgress -> Unable to find achievement! {}", a_id);
        return nullptr;
    }
    // A plain sum could pass the limit of `int`, which is undefined for signed numbers.
    entry->currentProgress = a_set ? a_delta : SaturatingAdd(entry->currentProgress, a_delta);
    entry->lastUpdateDT = WallClock::UtcNow();

    const std::shared_ptr<AchievementData> reached = a_config.GetByProgress(a_id, entry->currentProgress);
    if (reached && reached->level > entry->level) LevelUp(*entry, *reached);
    // Looked up again, because after a level-up `entry` still points to the replaced object.
    return Get(a_id);
}

void UserAchievementsData::DescribeSaved(SavedFields& a_fields) {
    // Null is tested before the id is read. Other methods use the entries without a test, so none
    // may be null.
    const auto isUnderItsId = [](const auto& a_pair) { return a_pair.second && a_pair.second->id == a_pair.first; };
    a_fields.Add("dataTable", dataTable);
    a_fields.Require(!dataTable || std::ranges::all_of(*dataTable, isUnderItsId), "every achievement under its own id");
}

// `a_from` is read even after `Add` has dropped it from the table, so the caller must keep it
// alive, as `UpdateProgress` does with `entry`.
void UserAchievementsData::LevelUp(const AchievementData& a_from, AchievementData a_to) {
    // `a_to` starts as a config rung, so without these copies a rise would lose the player's
    // progress and older rewards.
    a_to.currentProgress = a_from.currentProgress;
    a_to.lastUpdateDT = a_from.lastUpdateDT;
    a_to.unclaimedReward = a_from.unclaimedReward;
    // A rise from level 1 to 4 adds 1, 2 and 3. The level just reached is not among them.
    for (int passed = a_from.level; passed < a_to.level; ++passed) a_to.AddUnclaimedReward(passed);
    Add(a_to);

    // A listener may raise the level again, and those after it still get this entry.
    const std::shared_ptr<AchievementData> entry = Get(a_to.id);
    EventOnAchievementLevelUp.Raise(*entry, a_to.level - a_from.level);
}

}  // namespace Tavrik
