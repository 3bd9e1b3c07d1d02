/*
 * Loads the quest definitions and serves them by id. OnLoaded indexes the list in a table and
 * GetQuestData looks only there, so a change to quests shows up only after another OnLoaded.
 */
#include "toolkit/Scripts/General/Quests/QuestsConfig.h"

namespace Tavrik {

using namespace Engine;

void QuestData::Describe(Fields& a_fields) {
    a_fields.Required("id", id);
    a_fields.Optional("priority", priority);
    a_fields.Optional("icon", icon);
    a_fields.Optional("aim", aim);
    a_fields.Optional("requirements", requirements);
    a_fields.Optional("claimReward", claimReward);
    a_fields.Optional("completeReward", completeReward);
    a_fields.Optional("payload", payload);
}

std::shared_ptr<QuestData> QuestsConfig::GetQuestData(std::string_view a_id, bool a_copy) const {
    std::shared_ptr<QuestData> data = m_dataTable.Get(a_id, a_copy);
    if (!data) Log::Error("Unable to find the quest: {}", a_id);
    return data;
}

void QuestsConfig::Describe(Fields& a_fields) {
    a_fields.Optional("quests", quests);
}

void QuestsConfig::OnLoaded() {
    // Starts from an empty table, so that loading again does not meet its own earlier ids as
    // duplicates.
    m_dataTable = {};
    for (const std::optional<QuestData>& quest : quests) {
        if (quest) m_dataTable.Add(*quest, "Duplicated quest id in config! ");
    }
}

}  // namespace Tavrik
