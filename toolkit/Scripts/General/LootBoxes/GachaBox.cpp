/*
 * Draws rewards by weight from one table. InitBoxWithData must come first, as it turns the
 * separate weights into the running totals that GenerateReward searches. OpenBox repeats that
 * draw, while GetPossibleRewards reads the same entries without rolling.
 */
#include "toolkit/Scripts/General/LootBoxes/GachaBox.h"

#include <algorithm>

#include "toolkit/Scripts/Utils/Helpers/ItemMatching.h"
#include "toolkit/Scripts/Utils/Helpers/Lists.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;

void GachaBox::InitBoxWithData(const BoxData& a_data) {
    id = a_data.id;
    m_rewardList = a_data.rewards;
    totalWeight = 0;
    for (GachaItem& reward : m_rewardList) {
        totalWeight = SaturatingAdd(totalWeight, reward.weight);
        // Weights 5, 3 and 2 become 5, 8 and 10, so a roll of 5, 6 or 7 takes the second entry. An
        // entry of weight 0 repeats the total before it and is passed over.
        reward.weight = totalWeight;
    }
}

std::vector<Item> GachaBox::OpenBox(int a_amount) const {
    if (a_amount > kMostDraws) {
        Log::Error("Too many draws from {}: {}", id, a_amount);
        a_amount = kMostDraws;
    }
    std::vector<Item> rewards;
    for (int i = 0; i < a_amount; ++i) {
        if (std::optional<Item> reward = GenerateReward()) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<Item> GachaBox::GenerateReward() const {
    if (m_rewardList.empty()) {
        Log::Error("Rewards are null!");
        return std::nullopt;
    }
    const int roll = Random::Range(0, totalWeight);
    const auto taken = std::ranges::find_if(m_rewardList, [&](const GachaItem& a_one) { return roll < a_one.weight; });
    if (taken == m_rewardList.end()) {
        Log::Error("Couldn't generate reward by weight!");
        return ExtensionMethods::Random(m_rewardList).item;
    }
    // An entry without an item is a blank: it takes its share of the rolls and gives nothing.
    if (!taken->item) return std::nullopt;
    const Item& range = *taken->item;
    // The upper end of the roll is excluded, hence the 1: amount 2 and max 4 give 2, 3 or 4. The
    // saturating sum keeps the largest int from overflowing.
    return Item{range.type, range.id, Random::Range(range.amount, SaturatingAdd(range.max, 1))};
}

std::optional<std::vector<Item>> GachaBox::GetPossibleRewards() const {
    if (m_rewardList.empty()) return std::nullopt;
    std::vector<Item> possible;
    for (const GachaItem& reward : m_rewardList) {
        if (!reward.item) continue;
        if (Item* known = ExtensionMethods::GetFirstWithTypeUID(possible, *reward.item)) {
            known->amount = std::min(known->amount, reward.item->amount);
            known->max = std::max(known->max, reward.item->max);
        } else {
            possible.push_back(*reward.item);
        }
    }
    return possible;
}

}  // namespace Tavrik
