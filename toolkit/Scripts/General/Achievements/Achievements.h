#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "toolkit/Scripts/General/Achievements/UserAchievementsData.h"

namespace Tavrik {

/// Keeps the player's achievements, and saves them after every change. A game reports progress from a subclass.
class Achievements : public Engine::Component {
public:
    /// A new player gets entries only when a `Configs` object exists.
    virtual void BeginPlay(const AchievementsConfig& a_config);
    virtual void EndPlay();

    /// Null before `BeginPlay`.
    UserAchievementsData* UserAchData() const { return m_data.get(); }
    std::optional<Item> GetCurrentReward(const std::string& a_achId) const;
    /// The oldest unclaimed reward, for the caller to grant.
    std::optional<Item> ClaimReward(const std::string& a_achId);
    int UnclaimedRewardsCount() const { return m_data ? m_data->GetUnclaimedRewardsAmount() : 0; }

    void Describe(Engine::Fields& a_fields) override;

    /// The entry, which is null for an unknown id, and the amount that was reported.
    Engine::Event<const AchievementData*, int> e_onAchievementProgress;

protected:
    virtual void OnAchievementLevelUpEvent(const AchievementData& /*a_data*/, int /*a_deltaLevels*/) {}
    /// The id is a copy, because a level-up replaces the entry that the caller may have taken it from.
    virtual void UpdateAchievementProgress_Internal(std::string a_id, int a_delta, bool a_set);

    AchievementsConfig m_config;
    std::shared_ptr<UserAchievementsData> m_data;

private:
    UserAchievementsData LoadTable() const;
    std::optional<Item> ClaimReward_Internal(const std::string& a_id);

    bool m_logEnable = false;
    std::string m_saveKey = "Tavrik_Achievements";
};

}  // namespace Tavrik
