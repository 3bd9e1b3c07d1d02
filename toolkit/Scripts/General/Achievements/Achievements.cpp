/*
 * Runs the player's achievement table during play: loads or builds it, pays out rewards, and saves
 * and announces each update. BeginPlay must come first, as there is no table before it and
 * lookups, claims and updates then give nothing. Saving happens in
 * UpdateAchievementProgress_Internal, so claims pass through it as well.
 */
#include "toolkit/Scripts/General/Achievements/Achievements.h"

#include "toolkit/Scripts/General/Configs.h"
#include "toolkit/Scripts/General/Persistence.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(Achievements);

void Achievements::BeginPlay(const AchievementsConfig& a_config) {
    // Set before the table is loaded, because a new table is built from m_config.
    m_config = a_config;
    m_data = std::make_shared<UserAchievementsData>(LoadTable());
    m_data->EventOnAchievementLevelUp.Subscribe(*this, &Achievements::OnAchievementLevelUpEvent);
}

void Achievements::EndPlay() {
    if (m_data) m_data->EventOnAchievementLevelUp.Unsubscribe(*this);
}

std::optional<Item> Achievements::GetCurrentReward(const std::string& a_achId) const {
    const std::shared_ptr<AchievementData> entry = m_data && !a_achId.empty() ? m_data->Get(a_achId) : nullptr;
    return entry ? entry->GetCurrentReward(m_config) : std::nullopt;
}

std::optional<Item> Achievements::ClaimReward(const std::string& a_achId) {
    if (a_achId.empty()) return std::nullopt;
    std::optional<Item> reward = ClaimReward_Internal(a_achId);
    // A delta of 0 adds no progress; the call is made to save the table without the claimed reward
    // and to notify listeners. It runs even when nothing was claimed.
    UpdateAchievementProgress_Internal(a_achId, 0, false);
    return reward;
}

void Achievements::Describe(Fields& a_fields) {
    a_fields.Optional("m_logEnable", m_logEnable);
    a_fields.Optional("m_saveKey", m_saveKey);
}

void Achievements::UpdateAchievementProgress_Internal(std::string a_id, int a_delta, bool a_set) {
    // A listener that begins play again replaces the table.
    const std::shared_ptr<UserAchievementsData> table = m_data;
    if (!table) return;
    const std::shared_ptr<AchievementData> entry = table->UpdateProgress(m_config, a_id, a_delta, a_set);
    // Saves the table now in m_data, which is a different one from table if a listener began play
    // again during the update.
    Persistence::SaveEncrypted(m_saveKey, *m_data);
    // Listeners get a raw pointer, which entry keeps valid even if one of them replaces the table.
    e_onAchievementProgress.Raise(entry.get(), a_delta);
    if (m_logEnable) Log::Warning("Update Achievement: {} {} {}", a_id, a_delta, a_set);
}

// A save goes before the configuration. Without one, each achievement starts with its entry for
// level 0, and ids that have none are left out. The new table is not saved until the first update.
UserAchievementsData Achievements::LoadTable() const {
    if (const auto saved = Persistence::GetEncrypted<UserAchievementsData>(m_saveKey)) {
        if (m_logEnable) Log::Warning("ACHIEVEMENTS DATA LOADED!");
        return *saved;
    }
    if (m_logEnable) Log::Warning("NEW ACHIEVEMENTS!");
    UserAchievementsData table;
    if (!Configs::Exist()) return table;
    for (const std::string& id : m_config.GetAllAchievementsIds()) {
        if (const auto first = m_config.Get(id, 0, false)) table.Add(*first);
    }
    return table;
}

std::optional<Item> Achievements::ClaimReward_Internal(const std::string& a_id) {
    return m_data ? m_data->ClaimReward(m_config, a_id) : std::nullopt;
}

}  // namespace Tavrik
