/*
 * Serves the level data, and turns the chest's entries into concrete rewards. An entry may be a
 * placeholder whose id is only settled when the chest is asked for, so two calls can give
 * different lists.
 */
#include "game/Scripts/Configs/LevelsConfig.h"

#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/TheGameMode.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr auto kRandomBoost = "Random";

}  // namespace

DifficultyData LevelsConfig::GenerateDifficultyForLevel(int a_lvl) const {
    return DifficultyData::ForLevel(a_lvl);
}

std::vector<Item> LevelsConfig::GetChestRewards() const {
    std::vector<Item> rewards;
    // Each entry is copied, so that filling in an id leaves the placeholder in the config for the
    // next call.
    for (Item reward : chestRewards) {
        if (reward.type == Constants::Inventory::TYPE_BOOST && reward.id == kRandomBoost) {
            reward.id = QuelborConfigs::GetRandomBoost();
        } else if (reward.type == Constants::Inventory::TYPE_HAT) {
            // The id that data gives a hat is ignored and replaced. Without a hat to give, the
            // entry is dropped, so the result can be shorter than `chestRewards`.
            const std::optional<std::string> country = QuelborConfigs::GetHatByOrder(TheGameMode::I().GetUser());
            if (!country) continue;
            reward.id = *country;
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

void LevelsConfig::Describe(Fields& a_fields) {
    a_fields.Required("tutorialItems", tutorialItems);
    a_fields.Required("tutorialPrefabs", tutorialPrefabs);
    a_fields.Required("otherPrefabs", otherPrefabs);
    a_fields.Required("chestRewards", chestRewards);
}

}  // namespace Quelbor
