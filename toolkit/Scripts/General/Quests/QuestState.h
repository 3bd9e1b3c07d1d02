#pragma once

#include <string>
#include <vector>

#include "toolkit/Scripts/General/Quests/QuestsConfig.h"

namespace Tavrik {

/// How far the player has come with one quest.
struct QuestState {
    /// With no progress, and with the random targets drawn.
    static QuestState New(const QuestData& a_data);

    bool IsComplete() const;
    bool Has(const Item& a_item) const;

    /// These give the progress item that they changed; null, and an error, when the quest does not count that item.
    const Item* UpdateProgress(const Item& a_item, int a_delta);
    const Item* SetProgress(const Item& a_item);

    void DescribeSaved(SavedFields& a_fields);

    std::string id;
    std::vector<Item> progress;  ///< One for each requirement: `amount` so far, of the target `max`.
    bool completeRewardClaimed = false;
    bool claimRewardClaimed = false;
};

}  // namespace Tavrik
