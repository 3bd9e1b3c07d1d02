/*
 * Keeps the counts of one quest apart from its definition. New turns each requirement into a
 * progress item that starts at 0, and the two update methods look up the matching item before they
 * change it.
 */
#include "toolkit/Scripts/General/Quests/QuestState.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "toolkit/Scripts/Utils/Helpers/ItemMatching.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;

namespace {

Item* RequireProgress(std::vector<Item>& a_progress, const Item& a_item) {
    Item* counted = ExtensionMethods::GetFirstWithTypeUID(a_progress, a_item);
    if (!counted) Log::Error("Quest -> unable to update progress -> there is no progress items has been initialized");
    return counted;
}

}  // namespace

QuestState QuestState::New(const QuestData& a_data) {
    QuestState state;
    state.id = a_data.id;
    for (const Item& required : a_data.requirements) {
        const int target = required.max > 0 ? Random::Range(required.amount, required.max) : required.amount;
        // The drawn target goes into max, where IsComplete compares it: a requirement of 5 without
        // a max starts as 0 of 5.
        state.progress.push_back({required.type, required.id, 0, target});
    }
    return state;
}

bool QuestState::IsComplete() const {
    // With no requirements this is true at once.
    return std::ranges::all_of(progress, [](const Item& a_counted) { return a_counted.amount >= a_counted.max; });
}

bool QuestState::Has(const Item& a_item) const {
    return ExtensionMethods::GetFirstWithTypeUID(progress, a_item) != nullptr;
}

const Item* QuestState::UpdateProgress(const Item& a_item, int a_delta) {
    Item* counted = RequireProgress(progress, a_item);
    if (counted) counted->amount = SaturatingAdd(counted->amount, a_delta);
    return counted;
}

const Item* QuestState::SetProgress(const Item& a_item) {
    Item* counted = RequireProgress(progress, a_item);
    // Replaces the count, so it can also fall, and a complete quest can become incomplete again.
    if (counted) counted->amount = a_item.amount;
    return counted;
}

void QuestState::DescribeSaved(SavedFields& a_fields) {
    // The targets drawn in New are saved too, as the max of each progress item.
    a_fields.Add("id", id).Add("progress", progress);
    a_fields.Add("completeRewardClaimed", completeRewardClaimed).Add("claimRewardClaimed", claimRewardClaimed);
}

}  // namespace Tavrik
