#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Scripts/General/LootBoxes/GachaConfigSO.h"

namespace Tavrik {

/// A reward table that is ready to be drawn from.
class GachaBox {
public:
    void InitBoxWithData(const BoxData& a_data);

    /// Each draw is an entry in the list, so an absurd amount, as a tampered save may hold, stops somewhere.
    static constexpr int kMostDraws = 10'000;

    /// That many draws, without those that give nothing, and no more than the most.
    std::vector<Item> OpenBox(int a_amount) const;
    /// One draw by weight.
    std::optional<Item> GenerateReward() const;
    /// Each kind of reward once, from its least `amount` to its greatest `max`; none for a table without rewards.
    std::optional<std::vector<Item>> GetPossibleRewards() const;

    std::string id;
    int totalWeight = 0;

private:
    std::vector<GachaItem> m_rewardList;  ///< Each `weight` is the total up to and including its entry.
};

}  // namespace Tavrik
