/*
 * Copies the states of live quests into a list for the save, and builds a quest from its
 * definition plus the state listed under the same id.
 */
#include "toolkit/Scripts/General/Quests/QuestsSaveData.h"

#include <algorithm>

namespace Tavrik {

// Ids are not checked for duplicates: of two states with one id, `Get` finds the earlier.
void QuestsSaveData::Add(const Quest& a_quest) {
    if (!states) states.emplace();
    states->push_back(a_quest.state);
}

// The pointer goes into `states`, so a later `Add` can invalidate it.
const QuestState* QuestsSaveData::Get(std::string_view a_id) const {
    if (!states) return nullptr;
    const auto found = std::ranges::find(*states, a_id, &QuestState::id);
    return found == states->end() ? nullptr : &*found;
}

std::shared_ptr<Quest> QuestsStatics::CreateQuest(const QuestData* a_data,
                                                  const std::optional<QuestsSaveData>& a_saveData) {
    if (!a_data) return nullptr;
    const QuestState* saved = a_saveData ? a_saveData->Get(a_data->id) : nullptr;
    return std::make_shared<Quest>(*a_data, saved ? *saved : QuestState::New(*a_data));
}

}  // namespace Tavrik
