/*
 * Sorts the flat list of levels from `data` into one ladder per id, then answers lookups by level
 * or by progress from that table. The lookups read the table and not `data`, so `OnLoaded` has to
 * run after `data` changes.
 */
#include "toolkit/Scripts/General/Achievements/AchievementsConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tavrik {

using namespace Engine;

std::vector<std::string> AchievementsConfig::GetAllAchievementsIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, ladder] : m_dataTable) ids.push_back(id);
    return ids;
}

std::shared_ptr<AchievementData> AchievementsConfig::Get(std::string_view a_id, int a_level, bool a_copy) const {
    const Ladder* ladder = m_dataTable.Find(a_id);
    if (!ladder) return nullptr;
    const auto rung = std::ranges::find(*ladder, a_level, &AchievementData::level);
    if (rung == ladder->end()) return nullptr;
    // Without a copy the caller shares the rung with the table, and a write to it would change the
    // config.
    return a_copy ? std::make_shared<AchievementData>(**rung) : *rung;
}

std::shared_ptr<AchievementData> AchievementsConfig::GetByProgress(std::string_view a_id, int a_progress) const {
    const Ladder* ladder = m_dataTable.Find(a_id);
    if (a_id.empty() || !ladder) return nullptr;
    int level = 0;
    for (const auto& rung : *ladder) {
        // With ranges 0-10, 10-30 and 30-60 for levels 1 to 3, progress 10 reaches level 2,
        // because the upper end is exclusive. Progress 99 runs off the end and keeps 3. Below the
        // first range the level stays 0.
        if (rung->minMax.x <= a_progress) level = rung->level;
        if (a_progress < rung->minMax.y) break;
    }
    return Get(a_id, level, true);
}

std::optional<Item> AchievementsConfig::GetRewardForLevel(std::string_view a_id, int a_level) const {
    const std::shared_ptr<AchievementData> rung = Get(a_id, a_level, false);
    if (!rung) return std::nullopt;
    return rung->reward;
}

void AchievementsConfig::Describe(Fields& a_fields) {
    a_fields.Optional("data", data);
}

void AchievementsConfig::OnLoaded() {
    m_dataTable.clear();
    for (const AchievementData& rung : data) {
        // Searches the table while it is being built, so the first of two equal rungs stays.
        if (Get(rung.id, rung.level, false)) {
            Log::Error("Duplicated achievement id and level: {} - {} Skip... ", rung.id, rung.level);
        } else {
            m_dataTable[rung.id].push_back(std::make_shared<AchievementData>(rung));
        }
    }
}

}  // namespace Tavrik
