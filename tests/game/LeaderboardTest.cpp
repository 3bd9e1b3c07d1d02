#include <climits>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/Scripts/UI/LobbyUI/LeaderboardRules.h"
#include "game/Scripts/UI/LobbyUI/UILeaderboard.h"
#include "game/Scripts/UI/LobbyUI/UIPlayerView.h"
#include "tests/game/GameTest.h"
#include "tests/harness/BoardPlayer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using namespace std::chrono;

class Leaderboard : public GameTest {
protected:
    void OpenWith(int a_xp) {
        Boot({.level = kOrdinaryLevel, .items = {Resource("XP", a_xp)}});
        game->Tap("LeaderboardButton");
        game->Advance(1);
    }

    static SceneObject& Row(int a_index) { return GameDriver::Find("Rows")->Child(a_index); }
    static std::string Text(const SceneObject& a_row, std::string_view a_part) {
        return a_row.Find(a_part)->Get<Label>()->Text();
    }
};

TEST_F(Leaderboard, TenRowsStandAroundThePlaceThatTheXPGives) {
    struct Case {
        int xp;
        int firstPlace;
        int myRow;
        const char* myPoints;
    };
    for (const auto [xp, firstPlace, myRow, myPoints] :
         {Case{0, 996, 5, "0"}, Case{37, 992, 5, "37"}, Case{9900, 6, 5, "9900"}, Case{9910, 1, 9, "9910"},
          Case{10000, 1, 0, "10000"}, Case{10500, 1, 0, "10500"}, Case{INT_MAX, 1, 0, "9999999"}}) {
        SCOPED_TRACE(xp);
        OpenWith(xp);
        ASSERT_EQ(game->Find("Rows")->ChildCount(), 10);
        EXPECT_EQ(Text(Row(myRow), "Name"), Record().playerName);
        EXPECT_EQ(Text(Row(myRow), "Amount"), myPoints);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(Text(Row(i), "Place"), fmt::format("{}.", firstPlace + i));
            EXPECT_TRUE(Row(i).Child(0).IsActive());
            const int points = std::stoi(Text(Row(i), "Amount"));
            if (i < myRow) EXPECT_GT(points, xp);
            if (i > myRow) EXPECT_THAT(points, testing::AllOf(testing::Ge(0), testing::Lt(std::max(xp, 1))));
        }
    }
}

TEST_F(Leaderboard, TheBoardIsMadeOnceAndItsRowsEnterOnEveryVisit) {
    OpenWith(500);
    EXPECT_EQ(game->TextOf("First/Amount"), "9540");
    EXPECT_EQ(game->TextOf("WeekTimer"), "4d 11h");
    const std::string leader = Text(Row(0), "Name");

    game->Tap("HomeButton");
    game->Advance(0.5);
    game->Tap("LeaderboardButton");
    game->Advance(0.3);
    EXPECT_EQ(Row(0).Child(0).AnchoredPosition().x, 0);
    EXPECT_FALSE(Row(9).Child(0).IsActive());
    EXPECT_EQ(game->Find("Rows")->ChildCount(), 10);
    EXPECT_EQ(Text(Row(0), "Name"), leader);
}

TEST(LeaderboardPoints, FallStrictlyFromEachPlaceToTheNextByOneToTwoAPlace) {
    const TestEngine engine;
    for (const int xp : {37, 500, 9910}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(fmt::format("{} XP, seed {}", xp, seed));
            Random::Seed(seed);
            const std::vector<LeaderboardRules::Standing> rows = LeaderboardRules::StandingsAround(xp);
            ASSERT_EQ(rows.size(), 10);
            for (std::size_t i = 1; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].place, rows[i - 1].place + 1);
                if (rows[i - 1].points > 0) EXPECT_LT(rows[i].points, rows[i - 1].points) << "row " << i;
            }
            if (xp == 500)
                EXPECT_THAT(rows.front().points - rows.back().points, testing::AllOf(testing::Ge(9), testing::Le(18)));
        }
    }
}

TEST(LeaderboardWeek, EndsWithTheNextSundayEvenOnASunday) {
    const auto endFrom = [](int a_day) {
        return LeaderboardRules::WeekEnd(local_days{January / a_day / 2025} + hours{9});
    };
    EXPECT_EQ(endFrom(13), local_days{January / 20 / 2025} - seconds{1});
    EXPECT_EQ(endFrom(18), local_days{January / 20 / 2025} - seconds{1});
    EXPECT_EQ(endFrom(19), local_days{January / 27 / 2025} - seconds{1});
}

TEST_F(Leaderboard, AfterAWinTheRowClimbsFromItsEarlierPlaceAndStaysInView) {
    struct Case {
        int xp;
        int myRow;
        const char* before;
        const char* after;
    };
    for (const auto [xp, myRow, before, after] : {Case{500, 5, "961.", "951."}, Case{10050, 0, "6.", "1."}}) {
        SCOPED_TRACE(xp);
        BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("XP", xp)}});
        Assets::Instantiate("Widgets/Leaderboard", game->Find("Panels"));
        SceneObject& row = Row(myRow);
        SceneObject& viewport = *game->Find("Viewport");
        UIPlayerView& view = *row.Get<UIPlayerView>();
        view.StartTask(
            view.Animate(Resource("XP", 100), LeaderboardRules::PlaceFor(xp), xp, viewport.Get<ScrollView>()));

        game->Advance(0.9);
        EXPECT_EQ(Text(row, "Place"), before);
        EXPECT_EQ(Text(row, "Amount"), std::to_string(xp - 100));
        EXPECT_EQ(viewport.Get<ScrollView>()->VerticalPosition(), 0);
        const Vec3 held = row.Position();

        game->Advance(1.5);
        EXPECT_EQ(&Row(myRow), &row);
        EXPECT_EQ(Text(row, "Place"), after);
        EXPECT_EQ(Text(row, "Amount"), std::to_string(xp));
        EXPECT_TRUE(viewport.WorldRect().Contains(row.Position()));
        if (myRow == 5) EXPECT_NEAR(glm::distance(row.Position(), held), 0, 0.01);
    }
}

TEST_F(Leaderboard, WhileTheRowClimbsItAndTheRowsThatItPassesStandWhereTheyStoodWithNoPlaceShownTwice) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("XP", 500)}});
    BoardPlayer{*game}.PlayUntilXP(25);
    ASSERT_LT(Mode().XPItem().amount, 50);
    SceneObject* board = Assets::Instantiate("Widgets/Leaderboard", game->Find("Panels"));
    const std::string below = Text(Row(6), "Place");
    board->Get<UILeaderboard>()->Animate();

    // Place shown, and points, from the top down.
    const auto standings = [] {
        std::map<int, int> points;
        for (const UIPlayerView* row : Scenes::FindAll<UIPlayerView>()) {
            const int place = std::stoi(Text(row->Object(), "Place"));
            EXPECT_FALSE(points.contains(place)) << place << " is shown twice";
            points[place] = std::stoi(Text(row->Object(), "Amount"));
        }
        return points;
    };
    game->Step();
    // Each of the four rows below had more points than the player before the level.
    EXPECT_EQ(Text(Row(5), "Place"), "951.");
    EXPECT_EQ(Text(*game->Find("Viewport")->Parent()->Children().back(), "Place"), "955.");
    for (double shown = 0; shown < 2; shown += kFrame) {
        const std::map<int, int> points = standings();
        ASSERT_EQ(points.size(), 10);
        for (auto row = std::next(points.begin()); row != points.end(); ++row) {
            ASSERT_LT(row->second, std::prev(row)->second) << "at " << row->first << " after " << shown << " s";
        }
        game->Step();
    }
    EXPECT_EQ(Text(Row(6), "Place"), below);
    EXPECT_EQ(Text(Row(5), "Place"), "951.");
}

}  // namespace
}  // namespace Testing
