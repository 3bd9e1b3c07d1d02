#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Quests/Quest.h"

namespace Tavrik {

/// The saved progress of all quests.
struct QuestsSaveData {
    void Add(const Quest& a_quest);
    /// The first state with that id, or null.
    const QuestState* Get(std::string_view a_id) const;

    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("states", states); }

    std::optional<std::vector<QuestState>> states;  ///< None until the first add.
};

namespace QuestsStatics {

/// Goes on from the saved state of its id when there is one. Null without a definition.
std::shared_ptr<Quest> CreateQuest(const QuestData* a_data, const std::optional<QuestsSaveData>& a_saveData);

}  // namespace QuestsStatics

}  // namespace Tavrik
