/*
 * Turns store changes into progress and tells listeners of it. ItemChange filters by requirement
 * and aim, QuestState does the counting, and Report raises the events: first the progress, then
 * the completion if all targets are met.
 */
#include "toolkit/Scripts/General/Quests/Quest.h"

#include <algorithm>

#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

std::string Quest::IdWithoutPrefix() const {
    constexpr std::string_view kPrefix = "QUEST_";
    // "QUEST_wood" gives "wood". The minimum keeps substr from throwing on a short id: "ABC" gives
    // an empty text.
    return Id().substr(std::min(kPrefix.size(), Id().size()));
}

void Quest::ItemChange(const Item& a_current, int a_delta) {
    if (!state.Has(a_current)) return;
    switch (data.aim) {
        case QuestData::EQuestAim::DELTA_PLUS:
            if (a_delta > 0) UpdateProgress(a_current, a_delta);
            break;
        case QuestData::EQuestAim::DELTA_MINUS:
            // Spending 3 arrives as -3 and counts as 3. Saturating keeps the lowest int from
            // overflowing when its sign is turned.
            if (a_delta < 0) UpdateProgress(a_current, SaturatingSubtract(0, a_delta));
            break;
        case QuestData::EQuestAim::ITEM_AMOUNT: SetProgress(a_current); break;
    }
}

void Quest::UpdateProgress(const Item& a_item, int a_delta) {
    Report(state.UpdateProgress(a_item, a_delta), a_delta);
}

void Quest::SetProgress(const Item& a_item) {
    Report(state.SetProgress(a_item), a_item.amount);
}

void Quest::Report(const Item* a_progress, int a_amount) {
    if (!a_progress) return;
    e_onQuestProgressUpdate.Raise(*this, *a_progress, a_amount);
    if (Completed()) e_onQuestComplete.Raise(*this);
}

}  // namespace Tavrik
