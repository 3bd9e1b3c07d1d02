#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Achievements/AchievementData.h"

namespace Tavrik {

/// The ladders of all achievements. The levels of one id are listed in ascending order, with adjacent ranges.
class AchievementsConfig {
public:
    /// In the order in which they first appear.
    std::vector<std::string> GetAllAchievementsIds() const;
    /// Null for an unknown id or level.
    std::shared_ptr<AchievementData> Get(std::string_view a_id, int a_level, bool a_copy) const;
    /// A copy of the level that this progress reaches; beyond every range, of the last.
    std::shared_ptr<AchievementData> GetByProgress(std::string_view a_id, int a_progress) const;
    std::optional<Item> GetRewardForLevel(std::string_view a_id, int a_level) const;

    void Describe(Engine::Fields& a_fields);
    void OnLoaded();

    std::vector<AchievementData> data;

private:
    using Ladder = std::vector<std::shared_ptr<AchievementData>>;

    OrderedMap<Ladder> m_dataTable;
};

}  // namespace Tavrik
