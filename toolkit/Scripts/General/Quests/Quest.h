#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "toolkit/Scripts/General/Quests/QuestState.h"

namespace Tavrik {

/// A quest under way: its definition and its progress. Two quests with one id are equal.
class Quest {
public:
    Quest(QuestData a_data, QuestState a_state) : data(std::move(a_data)), state(std::move(a_state)) {}

    const std::string& Id() const { return data.id; }
    /// The id of the item that carries it.
    std::string IdWithoutPrefix() const;
    bool Completed() const { return state.IsComplete(); }

    /// Counts a change of a store, as the quest's aim says.
    void ItemChange(const Item& a_current, int a_delta);
    void UpdateProgress(const Item& a_item, int a_delta);
    void SetProgress(const Item& a_item);

    bool operator==(const Quest& a_other) const { return Id() == a_other.Id(); }

    /// The progress item, and what was added to it or what it was set to.
    Engine::Event<Quest&, const Item&, int> e_onQuestProgressUpdate;
    Engine::Event<Quest&> e_onQuestComplete;
    QuestData data;
    QuestState state;

private:
    void Report(const Item* a_progress, int a_amount);
};

}  // namespace Tavrik

template <>
struct std::hash<Tavrik::Quest> {
    std::size_t operator()(const Tavrik::Quest& a_quest) const { return std::hash<std::string>{}(a_quest.Id()); }
};
