#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Quests/Quest.h"

namespace Tavrik {

/// At most one quest of each id, in the order in which they were added.
class QuestSet {
public:
    /// Does nothing when it holds a quest of that id.
    void Add(const std::shared_ptr<Quest>& a_quest) {
        if (!Find(a_quest->Id())) m_quests.push_back(a_quest);
    }

    /// These two mean that very quest, and not another of its id.
    bool Holds(const std::shared_ptr<Quest>& a_quest) const { return Find(a_quest->Id()) == a_quest; }
    bool Remove(const std::shared_ptr<Quest>& a_quest) { return std::erase(m_quests, a_quest) > 0; }

    std::shared_ptr<Quest> Find(std::string_view a_id) const {
        const auto found = std::ranges::find(m_quests, a_id, &Quest::Id);
        return found == m_quests.end() ? nullptr : *found;
    }

    int Size() const { return static_cast<int>(m_quests.size()); }
    /// A list that can be walked while listeners change the set.
    std::vector<std::shared_ptr<Quest>> Snapshot() const { return m_quests; }

private:
    std::vector<std::shared_ptr<Quest>> m_quests;
};

}  // namespace Tavrik
