#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/Utils/DefinitionTable.h"

namespace Tavrik {

/// The definition of one quest.
struct QuestData {
    enum class EQuestAim {
        DELTA_PLUS,   ///< Counts what is gained.
        DELTA_MINUS,  ///< Counts what is spent.
        ITEM_AMOUNT,  ///< Follows the amount held.
    };

    std::string id;    ///< "QUEST_" and the id of the item that carries the quest.
    int priority = 0;  ///< Below 0 it is never the most relevant.
    std::string icon;
    EQuestAim aim = EQuestAim::DELTA_PLUS;
    /// The target is the `amount`; with a `max`, it is drawn from the `amount` up to but excluding the `max`.
    std::vector<Item> requirements;
    std::vector<Item> claimReward;
    std::vector<Item> completeReward;
    std::string payload;

    void Describe(Engine::Fields& a_fields);
};

/// Every quest of a game.
class QuestsConfig {
public:
    /// Null for an unknown id, which is logged.
    std::shared_ptr<QuestData> GetQuestData(std::string_view a_id, bool a_copy) const;

    void Describe(Engine::Fields& a_fields);
    void OnLoaded();

    std::vector<std::optional<QuestData>> quests;

private:
    DefinitionTable<QuestData> m_dataTable;
};

}  // namespace Tavrik
