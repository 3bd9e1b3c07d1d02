/*
 * Runs achievements through progress, level-ups, claims, saving and restarts, on a ladder of three
 * levels for the single id "wins". Launch restarts the engine, creates the configuration object
 * and begins play, at which point an existing save is read; a test that plants its own save
 * therefore writes it before calling Launch. Progress then enters through AddWins or SetWins, and
 * the results are read from the table entry, the recorded level-ups, the claims and the saved
 * JSON.
 */
#include "tests/toolkit/meta/MetaTest.h"
#include "toolkit/Scripts/General/Achievements/Achievements.h"
#include "toolkit/Scripts/General/Configs.h"

namespace Tavrik {
namespace {

using testing::Optional;

constexpr std::string_view kSaveKey = "Tavrik_Achievements";
// A range includes its lower bound but not its upper one: progress 9 is level 0 and 10 is level 1.
// Progress below or above all ranges gets the first or the last level.
constexpr std::string_view kLadder = R"({"data": [
    {"id": "wins", "level": 0, "minMax": [0, 10], "reward": {"type": "Res", "id": "SOFT", "amount": 1}},
    {"id": "wins", "level": 1, "minMax": [10, 30], "reward": {"type": "Res", "id": "SOFT", "amount": 2}},
    {"id": "wins", "level": 2, "minMax": [30, 60], "reward": {"type": "Res", "id": "SOFT", "amount": 3}}]})";

// Makes the inherited update method callable from tests and records how many levels each level-up
// event reports.
class GameAchievements final : public Achievements {
public:
    using Achievements::UpdateAchievementProgress_Internal;

    std::vector<int> levelsGained;

private:
    void OnAchievementLevelUpEvent(const AchievementData&, int a_deltaLevels) override {
        levelsGained.push_back(a_deltaLevels);
    }
};

class AchievementsTest : public MetaTest {
protected:
    // Calling this again acts as a second run of the game: the old component is gone with the
    // restart, and the new one has only the save to go by.
    void Launch() {
        m_engine.Restart();
        Configs::I();
        m_achievements = Engine::SceneObject::Create("Achievements").Add<GameAchievements>();
        m_achievements->BeginPlay(Config<AchievementsConfig>(kLadder));
    }

    void AddWins(int a_wins) { m_achievements->UpdateAchievementProgress_Internal("wins", a_wins, false); }
    void SetWins(int a_wins) { m_achievements->UpdateAchievementProgress_Internal("wins", a_wins, true); }
    // Returns a copy, so it does not follow later changes. The entry must exist.
    AchievementData Wins() const { return *m_achievements->UserAchData()->Get("wins"); }

    Engine::Ref<GameAchievements> m_achievements;
};

TEST_F(AchievementsTest, ProgressReachesTheLevelWhoseRangeHoldsIt) {
    const auto config = Config<AchievementsConfig>(kLadder);
    for (const auto& [progress, level] : {std::pair{-5, 0}, {9, 0}, {10, 1}, {35, 2}, {100, 2}}) {
        EXPECT_EQ(config.GetByProgress("wins", progress)->level, level) << progress;
    }
}

TEST_F(AchievementsTest, PassedLevelsAreClaimedOldestFirstAndNeverLost) {
    Launch();
    // Two steps of 6 reach 12 and level 1, and 35 then reaches level 2. Setting progress back to 3
    // lowers the progress but not the level, and takes no reward away.
    AddWins(6);
    AddWins(6);
    SetWins(35);
    SetWins(3);
    EXPECT_EQ(Wins().level, 2);
    EXPECT_EQ(Wins().currentProgress, 3);
    EXPECT_THAT(m_achievements->levelsGained, ElementsAre(1, 1));
    EXPECT_EQ(m_achievements->UnclaimedRewardsCount(), 2);

    // While rewards are unclaimed, this shows the oldest without claiming it, here that of level
    // 0. Once none are left, it shows the reward of the current level, which cannot be claimed
    // yet.
    EXPECT_EQ(m_achievements->GetCurrentReward("wins"), Coins(1));
    EXPECT_EQ(m_achievements->ClaimReward("wins"), Coins(1));
    EXPECT_EQ(m_achievements->ClaimReward("wins"), Coins(2));
    EXPECT_FALSE(m_achievements->ClaimReward("wins"));
    EXPECT_EQ(m_achievements->GetCurrentReward("wins"), Coins(3));
}

TEST_F(AchievementsTest, ProgressAndClaimsSurviveARestart) {
    Launch();
    AddWins(35);
    // One jump over two levels raises a single event with a delta of 2, not two events.
    EXPECT_THAT(m_achievements->levelsGained, ElementsAre(2));
    m_achievements->ClaimReward("wins");
    Launch();
    // Claiming the reward of level 0 leaves level 1 in the list, and the claim is in the save
    // without any explicit call to store it.
    EXPECT_EQ(SavedJson(kSaveKey),
              R"({"dataTable":{"wins":{"id":"wins","level":2,"minMax":{"x":30,"y":60},"currentProgress":35,)"
              R"("reward":{"type":"Res","id":"SOFT","amount":3,"max":0,"TypeIDPair":"Res_SOFT"},"payLoad":"",)"
              R"("lastUpdateDT":"2025-01-15T12:00:00Z","unclaimedReward":[1]}}})");
    EXPECT_EQ(m_achievements->ClaimReward("wins"), Coins(2));
}

TEST_F(AchievementsTest, ASaveOfAnEarlierRunReadsEveryMemberThatOnlySavesHold) {
    // Progress 41 and the date in 2024 appear nowhere in the ladder, so they can only have come
    // from the save.
    WriteSave(kSaveKey,
              R"({"dataTable":{"wins":{"id":"wins","level":2,"minMax":{"x":30,"y":60},"currentProgress":41,)"
              R"("reward":{"type":"Res","id":"SOFT","amount":3,"max":0,"TypeIDPair":"Res_SOFT"},"payLoad":"",)"
              R"("lastUpdateDT":"2024-11-02T08:30:00Z","unclaimedReward":[0,1]}}})");
    Launch();
    const AchievementData wins = Wins();
    EXPECT_EQ(wins.currentProgress, 41);
    EXPECT_EQ(wins.minMax, Engine::IVec2(30, 60));
    EXPECT_EQ(DateText::ToIso(wins.lastUpdateDT), "2024-11-02T08:30:00Z");
    EXPECT_THAT(wins.unclaimedReward, Optional(ElementsAre(0, 1)));
}

TEST_F(AchievementsTest, LevelUpListenerMayReportMoreProgress) {
    Launch();
    std::vector<int> levels;
    auto& levelUp = m_achievements->UserAchData()->EventOnAchievementLevelUp;
    // AddWins(10) reaches level 1, whose event sets 30 and reaches level 2. That event sets 30
    // again, which gains no level and so ends the recursion. The three nested updates each report
    // progress once, after the inner ones are done, and so each sees level 2.
    levelUp.Subscribe(m_listener, [&] { SetWins(30); });
    m_achievements->e_onAchievementProgress.Subscribe(
        m_listener, [&](const AchievementData* a_entry, int) { levels.push_back(a_entry->level); });
    AddWins(10);
    EXPECT_THAT(levels, ElementsAre(2, 2, 2));
    EXPECT_THAT(Wins().unclaimedReward, Optional(ElementsAre(0, 1)));
}

// Uses Build in place of Launch, so Configs::I() is not called.
TEST_F(AchievementsTest, WithoutAConfigurationObjectTheTableIsEmptyAndClaimsAreLogged) {
    auto& achievements = Build<Achievements>(R"({"Achievements": {"m_logEnable": true, "m_saveKey": "Mine"}})");
    achievements.BeginPlay(Config<AchievementsConfig>(kLadder));
    std::vector<const AchievementData*> reported;
    achievements.e_onAchievementProgress.Subscribe(
        m_listener, [&](const AchievementData* a_entry, int) { reported.push_back(a_entry); });
    // An empty id is turned away quietly. An unknown one goes on to a progress update of 0, which
    // logs the error and reports a null entry, so progress listeners must be ready for null.
    EXPECT_FALSE(achievements.ClaimReward(""));
    EXPECT_FALSE(achievements.ClaimReward("wins"));
    EXPECT_THAT(reported, ElementsAre(nullptr));
    EXPECT_EQ(SavedJson("Mine"), R"({"dataTable":null})");
    EXPECT_THAT(TakeErrors(), ElementsAre("UpdateProgress -> Unable to find achievement! wins"));
    EXPECT_THAT(m_engine.Warnings(), ElementsAre("NEW ACHIEVEMENTS!", "Update Achievement: wins 0 false"));
}

TEST_F(AchievementsTest, SecondDefinitionOfALevelIsSkipped) {
    const auto config =
        Config<AchievementsConfig>(R"({"data": [{"id": "b", "payLoad": "first"}, {"id": "a"}, {"id": "b"}]})");
    EXPECT_EQ(config.Get("b", 0, false)->payLoad, "first");
    EXPECT_THAT(config.GetAllAchievementsIds(), ElementsAre("b", "a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Duplicated achievement id and level: b - 0 Skip... "));
}

TEST_F(AchievementsTest, DamagedSaveGivesANewTable) {
    // The four saves fail in different ways: a list at the top, a null entry, an id that differs
    // from its key, and a level far below the ladder. Each logs one error and starts again at
    // level 0.
    for (const char* save : {"[1]", R"({"dataTable":{"wins":null}})", R"({"dataTable":{"wins":{"id":"other"}}})",
                             R"({"dataTable":{"wins":{"id":"wins","level":-2000000000}}})"}) {
        WriteSave(kSaveKey, save);
        Launch();
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << save;
        EXPECT_EQ(Wins().reward, Coins(1)) << save;
    }
}

}  // namespace
}  // namespace Tavrik
