/*
 * Checks the shipped configuration through the questions the game asks of it: which boosts are
 * unlocked, what a chest holds, and how progress is measured. The chest depends on what the player
 * owns, so that test boots a game and adds hats to the player. The progress formula needs only an
 * engine and a file of its own.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "tests/game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using Tavrik::Item;

using Configuration = GameTest;

std::vector<std::string> ChestIds(std::string_view a_type) {
    std::vector<std::string> ids;
    for (const Item& reward : QuelborConfigs::GetChestRewards()) {
        if (reward.type == a_type) ids.push_back(reward.id);
    }
    return ids;
}

TEST_F(Configuration, UnlocksEachBoostOnTheTutorialLevelThatBringsIt) {
    Launch();
    int boosts = 0;
    int unlocksAt = 0;
    // The walk ends at the first level without a tutorial item. For level 0 the check before it
    // asks about level -1.
    for (int level = 0; const Item* item = QuelborConfigs::GetTutorialItems(level); ++level) {
        if (item->type != "Boost") continue;
        ++boosts;
        EXPECT_FALSE(QuelborConfigs::IsUnlocked(item->id, level - 1, unlocksAt)) << item->id;
        EXPECT_TRUE(QuelborConfigs::IsUnlocked(item->id, level, unlocksAt)) << item->id;
    }
    EXPECT_EQ(boosts, 7);
    EXPECT_FALSE(QuelborConfigs::IsUnlocked("Unlisted", 99, unlocksAt));
    // The variable still held what the last boost wrote, so an unlisted id has to set it to 0.
    EXPECT_EQ(unlocksAt, 0);
}

TEST_F(Configuration, FillsTheChestWithFreshBoostsAndTheNextHatWhileThereIsOne) {
    Boot();
    std::set<std::string> drawn;
    // Boosts are drawn afresh at each call, so a hundred chests should show all seven.
    for (int opening = 0; opening < 100; ++opening) {
        for (const std::string& id : ChestIds("Boost")) drawn.insert(id);
    }
    EXPECT_EQ(drawn.size(), 7u);
    EXPECT_FALSE(drawn.contains("Random"));

    for (const std::string& country : QuelborConfigs::GetAllCountriesForPack()) {
        // Owning one hat brings up the next country in the pack's order, until none is left.
        EXPECT_THAT(ChestIds("Hat"), testing::ElementsAre(country));
        Player().AddItem(Item{"Hat", country, 1});
    }
    EXPECT_THAT(ChestIds("Hat"), testing::IsEmpty());
}

TEST(LevelProgress, TruncatesItsMaximumAndRewardsOnlyTheFirstStep) {
    TestEngine engine;
    engine.WriteAsset("Progress.json", R"({"m_rewards": [{"type": "Resource", "id": "SOFT", "amount": 5}],
                                           "m_maxProgressFormula": {"formula": [1.5, 10]}})");
    const LevelProgressConfig config = Assets::Load<LevelProgressConfig>("Progress.json").value();
    // 1.5 * 3 + 10 is 14.5, cut to 14.
    EXPECT_EQ(config.GetProgressMax(3), 14);

    int step = -1;
    std::optional<Item> reward;
    // Step 0 has a maximum of 10, and exactly 10 still belongs to it. With 11 the step is 1, and
    // the reward left from the first call must be cleared.
    config.GetProgressRewardByXP(10, step, reward);
    EXPECT_EQ(std::pair(step, reward), std::pair(0, std::optional{Resource("SOFT", 5)}));
    config.GetProgressRewardByXP(11, step, reward);
    EXPECT_EQ(std::pair(step, reward), std::pair(1, std::optional<Item>{}));
}

}  // namespace
}  // namespace Testing
