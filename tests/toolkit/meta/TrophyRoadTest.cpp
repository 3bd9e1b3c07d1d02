/*
 * Checks how progress becomes a level, how level rewards are claimed and saved, and when a road
 * starts anew. Road writes a configuration from the coefficients a and b; New starts from level 0,
 * while Load picks up the save under the configured key. Changing progress and claiming both save
 * by themselves, so tests load again without an explicit save.
 */
#include <limits>

#include "tests/toolkit/meta/MetaTest.h"
#include "toolkit/Scripts/General/TrophyRoad/TrophyRoadStatics.h"

namespace Tavrik {
namespace {

class TrophyRoadTest : public MetaTest {
protected:
    // The index of a reward is its level: none at 0, one coin at 1, two at 2. Levels from 3 on
    // have no reward.
    TrophyRoadConfig Road(std::string_view a_requirements = R"({"b": 100})") {
        return Config<TrophyRoadConfig>(fmt::format(
            R"({{"saveKey": "Road", "requirements": {}, "rewards": [{{}}, {{"type": "Res", "id": "SOFT", "amount": 1}},
                                                                {{"type": "Res", "id": "SOFT", "amount": 2}}]}})",
            a_requirements));
    }
};

TEST_F(TrophyRoadTest, LevelFollowsTheRootAndBoundsAreRounded) {
    struct Case {
        const char* requirements;
        int level;
        TrophyProgress progress;
    };
    // Level n starts at a*n*n + b*n: with a = 10, level 2 runs from 40 to 90. The exact bound
    // decides the level and the rounded one is shown, so 10 is still level 0 when b = 10.4. Halves
    // go to the even neighbour, 2.5 to 2. With a = -1 and b = 4 the sum stays at or below 4, so 50
    // has no root and the level is 0.
    for (const Case& test : {Case{R"({"b": 100})", 2, {200, 250, 300}},
                             {R"({"a": 10})", 2, {40, 45, 90}},
                             {R"({"b": 10.4})", 0, {0, 10, 10}},
                             {R"({"b": 10.4})", 1, {10, 11, 21}},
                             {R"({"b": 2.5})", 1, {2, 3, 5}},
                             {R"({"a": -1, "b": 4})", 0, {0, 50, 3}}}) {
        TrophyRoad road = TrophyRoadStatics::New(Road(test.requirements)).value();
        EXPECT_EQ(road.UpdateProgress(test.progress.y), test.level) << test.requirements;
        EXPECT_EQ(road.currentProgress, test.progress) << test.requirements;
    }
    EXPECT_EQ(TrophyRoadStatics::NormalizedProgress({200, 250, 300}), 0.5f);
    // Equal bounds would divide by zero, so they give 0.
    EXPECT_EQ(TrophyRoadStatics::NormalizedProgress({5, 9, 5}), 0);
}

TEST_F(TrophyRoadTest, EachRewardIsClaimedOnceAcrossARestart) {
    TrophyRoad road = TrophyRoadStatics::Load(Road()).value();
    // 350 reaches level 3, leaving levels 1, 2 and 3 unclaimed.
    road.SetProgress(350);
    std::optional<Item> reward;
    EXPECT_TRUE(road.ClaimReward(2, reward));
    EXPECT_EQ(reward, Coins(2));
    EXPECT_EQ(SavedJson("Road"),
              R"({"currentLevel":3,"currentProgress":{"x":300,"y":350,"z":400},"unclaimedReward":[1,3]})");

    m_engine.Restart();
    road = TrophyRoadStatics::Load(Road()).value();
    EXPECT_THAT(road.GetUnclaimedRewards(), ElementsAre(Coins(1), Item{}));
    EXPECT_FALSE(road.ClaimReward(2, reward));
    EXPECT_FALSE(reward);
    // Level 3 has no reward, so the claim fails, but its entry is still removed from the list.
    EXPECT_FALSE(road.ClaimReward(3, reward));
    EXPECT_THAT(road.unclaimedReward, ElementsAre(1));
}

TEST_F(TrophyRoadTest, SteeperRequirementsTakeNoLevelAwaySoNoRewardComesTwice) {
    TrophyRoad road = TrophyRoadStatics::New(Road()).value();
    // Claims each level as it is reached, so 250 leaves level 2 with nothing unclaimed.
    road.e_onTrophyRoadProgress.Subscribe(m_listener, [&](int, int, TrophyProgress, const std::vector<int>& a_levels) {
        std::optional<Item> reward;
        for (const int level : a_levels) EXPECT_TRUE(road.ClaimReward(level, reward));
    });
    road.SetProgress(250);

    TrophyRoad steeper = TrophyRoadStatics::Load(Road(R"({"b": 1000})")).value();
    // SetProgress returns the levels gained. At 1000 a level, 300 would be level 0, but the saved
    // level 2 stands. 3000 then gains level 3 alone, so levels 1 and 2 are not offered again.
    EXPECT_EQ(steeper.SetProgress(300), 0);
    EXPECT_EQ(steeper.SetProgress(3000), 1);
    EXPECT_THAT(steeper.unclaimedReward, ElementsAre(3));
}

TEST_F(TrophyRoadTest, AbsurdProgressStopsAtTheLastLevel) {
    TrophyRoad road = TrophyRoadStatics::New(Road(R"({"b": 1})")).value();
    // At one point a level the root would be over two billion, and each level passed adds an
    // unclaimed entry, so the level needs a cap.
    EXPECT_EQ(road.SetProgress(std::numeric_limits<int>::max()), TrophyRoad::kLastLevel);
}

TEST_F(TrophyRoadTest, DamagedSaveGivesANewRoad) {
    // Broken text, a wrong type, a negative level, a negative bound and a level listed twice each
    // reject the whole save with one error.
    for (const char* save :
         {"{", R"({"currentLevel":"two"})", R"({"currentLevel":-1})",
          R"({"currentLevel":2,"currentProgress":{"z":-1}})", R"({"currentLevel":2,"unclaimedReward":[1,1]})"}) {
        WriteSave("Road", save);
        EXPECT_EQ(TrophyRoadStatics::Load(Road())->currentProgress, (TrophyProgress{0, 0, 100})) << save;
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << save;
    }
}

TEST_F(TrophyRoadTest, WithoutAConfigurationThereIsNoRoad) {
    EXPECT_FALSE(TrophyRoadStatics::New(std::nullopt));
    EXPECT_FALSE(TrophyRoadStatics::Load(std::nullopt));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to init Trophy road! Please fix it!", "Something went wrong!"));
}

}  // namespace
}  // namespace Tavrik
