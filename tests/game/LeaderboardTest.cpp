/*
 * Tests the weekly leaderboard as rules alone, as a board opened in the lobby, and as the board
 * shown after a won level. LeaderboardRules turns an XP total, a week number and a name into ten
 * standings, and the UI shows such rows as the children of Rows, which the fixture reads back as
 * text. The later tests follow the player's row through time while it climbs from its earlier
 * place, and check that the list around it stays whole.
 */
#include <climits>
#include <map>
#include <set>
#include <tuple>

#include <fmt/ranges.h>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Scripts/UI/LobbyUI/LeaderboardRules.h"
#include "game/Scripts/UI/LobbyUI/UILeaderboard.h"
#include "game/Scripts/UI/LobbyUI/UIPlayerView.h"
#include "tests/game/LevelPanelTest.h"
#include "tests/harness/BoardPlayer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using namespace std::chrono;

// The helpers find the board by object names and use what they find without a check, so a board
// with its rows must be in the scene before they are called.
class Leaderboard : public LevelPanelTest {
protected:
    // The second of waiting lets all the rows enter. They come in one after another, and the last
    // is still hidden 0.3 seconds after the tap.
    void OpenWith(int a_xp) {
        Boot({.level = kOrdinaryLevel, .items = {Resource("XP", a_xp)}});
        game->Tap("LeaderboardButton");
        game->Advance(1);
    }

    static SceneObject& Row(int a_index) { return GameDriver::Find("Rows")->Child(a_index); }
    /// Each row as it reads: place, flag, name and points.
    static std::vector<std::string> Table() {
        // Goes by the order of the children, which is the order from the top down. A row without a
        // flag sprite gets an empty string there, so a missing flag shows up as a difference
        // between tables.
        std::vector<std::string> rows;
        for (const auto& row : GameDriver::Find("Rows")->Children()) {
            const Sprite* flag = row->Find("Flag")->Get<Image>()->GetSprite();
            rows.push_back(fmt::format("{} {} {} {}", Text(*row, "Place"), flag ? flag->address : "",
                                       Text(*row, "Name"), Text(*row, "Amount")));
        }
        return rows;
    }
    // Equal names fall together in the set, so a size of 10 proves that no two rows share one.
    static std::set<std::string> Names() {
        std::set<std::string> names;
        for (const auto& row : GameDriver::Find("Rows")->Children()) names.insert(Text(*row, "Name"));
        return names;
    }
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
    // The player normally has five rows above, so 9900 XP, place 11, shows places 6 to 15. From
    // place 10 up the window stays at 1 to 10 and the player's row moves within it: 9910 XP is
    // place 10, in row 9. The last case shows that the points on display stop at 9999999.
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
            // At 0 XP no rival can have less than the player. The max makes the bound 1 then, so
            // the rows below may show 0 and nothing else.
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
    // Shortly after the second tap the top row already stands in its place while the bottom one
    // has yet to appear, so the entrance plays again from the top.
    EXPECT_EQ(Row(0).Child(0).AnchoredPosition().x, 0);
    EXPECT_FALSE(Row(9).Child(0).IsActive());
    // A board built a second time would show more than ten rows here or another leader below.
    EXPECT_EQ(game->Find("Rows")->ChildCount(), 10);
    EXPECT_EQ(Text(Row(0), "Name"), leader);
}

TEST_F(Leaderboard, OneWeekShowsOneTableAfterAWinInTheLobbyAndAfterRestartsUntilTheWeekTurns) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("XP", 500)}});
    Win();
    // Table() reads only the children of Rows, so the player's row has to be back among them after
    // its climb for the count of ten to hold.
    game->Advance(2);
    const std::vector<std::string> won = Table();
    ASSERT_EQ(won.size(), 10);
    EXPECT_EQ(Names().size(), 10);

    ASSERT_TRUE(game->Relaunch(60));
    game->Tap("LeaderboardButton");
    game->Advance(1);
    EXPECT_EQ(Table(), won);

    // A full week in seconds, so the clock lands on the same weekday and hour with the next table.
    ASSERT_TRUE(game->Relaunch(7 * 24 * 3600));
    game->Tap("LeaderboardButton");
    game->Advance(1);
    const std::vector<std::string> nextWeek = Table();
    EXPECT_EQ(Names().size(), 10);
    // The XP has not changed, so the player keeps the same place and points in row 5. That is the
    // one row that may match, and the count below requires all nine rivals to differ.
    EXPECT_EQ(nextWeek[5], won[5]);
    int unchanged = 0;
    for (int i = 0; i < 10; ++i) unchanged += nextWeek[i] == won[i] ? 1 : 0;
    EXPECT_EQ(unchanged, 1) << fmt::format("{}", fmt::join(nextWeek, "\n"));
}

TEST_F(Leaderboard, OnTheWonPanelEveryRowStandsInTheBoardFromTheFirstFrameThatShowsIt) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("XP", 500)}});
    // Each row of the panel's board, seen at the end of the first frame that the panel is drawn in.
    std::vector<std::string> firstSeen;
    // Declared after firstSeen, which the callback holds by reference, so firstSeen is destroyed
    // later.
    const Tracked watcher;
    game->e_onFrameEnded.Subscribe(watcher, [&] {
        // Once the list has entries it is never written again. It therefore keeps the first frame
        // with the panel open, and rows that slide in later cannot hide a bad start.
        if (!firstSeen.empty() || !IsOpen<UILevelFinishPanel>()) return;
        for (const UIPlayerView* view : Scenes::FindAll<UIPlayerView>()) {
            const SceneObject& inner = view->Object().Child(0);
            firstSeen.push_back(fmt::format("{} {} at x {}", Text(view->Object(), "Place"),
                                            inner.IsActive() ? "shown" : "hidden", inner.AnchoredPosition().x));
        }
    });
    ASSERT_EQ(BoardPlayer{*game}.PlayLevel(), BoardPlayer::EOutcome::Won);
    ASSERT_TRUE(game->AdvanceUntil([&] { return !firstSeen.empty(); }));
    ASSERT_EQ(firstSeen.size(), 10);
    // Asks for an active row and an offset of exactly zero, as in "951. shown at x 0".
    for (const std::string& row : firstSeen) EXPECT_THAT(row, testing::EndsWith(" shown at x 0"));
}

TEST(LeaderboardTable, AWeeksRivalsKeepTheirPointsAndFlagsAndMoveDownAPlaceOnlyOnceThePlayerPassesThem) {
    const std::vector<std::string> countries{"DE", "FR", "JP"};
    const auto board = [&](int a_xp, int a_week, std::string_view a_myName = "Player") {
        return LeaderboardRules::StandingsAround(a_xp, a_week, a_myName, countries);
    };
    constexpr int kWeek = 2873;
    // None of these codes is among the countries passed in, so the flags of the top rivals cannot
    // come from that list.
    constexpr std::array kLeaders{"RU", "KG", "SE", "TN", "BR"};
    // By place among the rivals alone: nickname, points and flag, and on which sides of the player seen.
    std::map<int, std::tuple<std::string, int, std::string>> rivals;
    // A rival seen both above and below the player has two entries here, which proves that the
    // player passed it between two totals.
    std::map<int, std::set<bool>> sides;
    // Some totals lie close together, such as 500, 505 and 530, so that their windows of ten can
    // share rivals.
    for (const int xp : {0, 37, 500, 505, 530, 9910, 10000}) {
        SCOPED_TRACE(fmt::format("{} XP", xp));
        const std::vector<LeaderboardRules::Standing> rows = board(xp, kWeek);
        ASSERT_EQ(rows.size(), 10);
        std::set<std::string> names;
        bool isBehind = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LeaderboardRules::Standing& row = rows[i];
            if (i > 0) {
                // Rivals may tie at 0 points, so the order is checked only while the row above has
                // some.
                const LeaderboardRules::Standing& above = rows[i - 1];
                EXPECT_EQ(row.place, above.place + 1);
                // The player may share a rival's points, and goes first then.
                if (above.points > 0 && (row.points > above.points || (row.points == above.points && !above.isYou))) {
                    ADD_FAILURE() << row.points << " points below " << above.points << " in row " << i;
                }
            }
            if (row.isYou) {
                // Every row after this one is below the player. The player's own row is left out
                // of the rivals and of the name check.
                isBehind = true;
                continue;
            }
            EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
            // The player takes up one place, so a rival below has a rank one less than its place.
            // A rival at place 951 above the player moves to 952 once passed, and its rank is 951
            // both times.
            const int rank = isBehind ? row.place - 1 : row.place;
            // The first sighting is stored. Later ones leave it alone and are compared with it, so
            // a rival that changes with the player's XP fails.
            const auto [entry, isNew] = rivals.try_emplace(rank, row.name, row.points, row.country);
            EXPECT_EQ(entry->second, std::tuple(row.name, row.points, row.country)) << "at " << rank;
            sides[rank].insert(isBehind);
            if (rank < std::ssize(kLeaders)) EXPECT_EQ(row.country, kLeaders[rank]) << row.name;
        }
        EXPECT_TRUE(isBehind) << "the player has no row";
    }
    EXPECT_TRUE(std::ranges::any_of(sides, [](const auto& a_seen) { return a_seen.second.size() == 2; }))
        << "no rival was passed";

    // Another week, another table; and a player named as a rival sees that place held by someone else.
    const auto namesOf = [](const std::vector<LeaderboardRules::Standing>& a_rows) {
        std::vector<std::string> names;
        for (const LeaderboardRules::Standing& row : a_rows) names.push_back(row.name);
        return names;
    };
    const std::vector<LeaderboardRules::Standing> mine = board(500, kWeek);
    EXPECT_NE(namesOf(board(500, kWeek + 1)), namesOf(mine));
    const std::vector<LeaderboardRules::Standing> namesake = board(500, kWeek, mine[2].name);
    // Starts with the borrowed name, so a rival that still carries it fails to insert, just as a
    // repeated one does.
    std::set<std::string> names{mine[2].name};
    for (const LeaderboardRules::Standing& row : namesake) {
        if (!row.isYou) EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
    }
}

TEST(LeaderboardWeek, EndsWithTheNextSundayEvenOnASundayWhenTheTableTurns) {
    const auto at = [](int a_day, int a_hour = 9) { return local_days{January / a_day / 2025} + hours{a_hour}; };
    // The 13th is a Monday, and its week ends in the last second of Sunday the 19th. On that
    // Sunday itself the end is already the 26th.
    EXPECT_EQ(LeaderboardRules::WeekEnd(at(13)), local_days{January / 20 / 2025} - seconds{1});
    EXPECT_EQ(LeaderboardRules::WeekEnd(at(18)), local_days{January / 20 / 2025} - seconds{1});
    EXPECT_EQ(LeaderboardRules::WeekEnd(at(19)), local_days{January / 27 / 2025} - seconds{1});

    // The table turns as Sunday begins: Saturday the 18th at 23:59 still belongs to the old week,
    // midnight on the 19th to the next.
    const int week = LeaderboardRules::WeekOf(at(13, 0));
    EXPECT_EQ(LeaderboardRules::WeekOf(at(18, 23) + minutes{59}), week);
    EXPECT_EQ(LeaderboardRules::WeekOf(at(19, 0)), week + 1);
    EXPECT_EQ(LeaderboardRules::WeekOf(at(25, 23)), week + 1);
}

TEST_F(Leaderboard, AfterAWinTheRowClimbsFromItsEarlierPlaceAndStaysInView) {
    struct Case {
        int xp;
        int myRow;
        const char* before;
        const char* after;
    };
    // The gain is 100 XP in both cases. The first climbs from the place for 400 XP to that for
    // 500, the second from the place for 9950 to the top.
    for (const auto [xp, myRow, before, after] : {Case{500, 5, "961.", "951."}, Case{10050, 0, "6.", "1."}}) {
        SCOPED_TRACE(xp);
        BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("XP", xp)}});
        Assets::Instantiate("Widgets/Leaderboard", game->Find("Panels"));
        SceneObject& row = Row(myRow);
        SceneObject& viewport = *game->Find("Viewport");
        UIPlayerView& view = *row.Get<UIPlayerView>();
        const int week = LeaderboardRules::WeekOf(WallClock::LocalNow());
        // Runs the row's own animation with a fixed gain, so the earlier place and points do not
        // depend on what a level would give.
        view.StartTask(view.Animate(Resource("XP", 100), LeaderboardRules::PlaceFor(xp, week), xp, week,
                                    viewport.Get<ScrollView>()));

        game->Advance(0.9);
        EXPECT_EQ(Text(row, "Place"), before);
        EXPECT_EQ(Text(row, "Amount"), std::to_string(xp - 100));
        EXPECT_EQ(viewport.Get<ScrollView>()->VerticalPosition(), 0);
        const Vec3 held = row.Position();

        game->Advance(1.5);
        // The same object must be back at its index in the list; a new row in its place would
        // leave the reference pointing at the wrong one.
        EXPECT_EQ(&Row(myRow), &row);
        EXPECT_EQ(Text(row, "Place"), after);
        EXPECT_EQ(Text(row, "Amount"), std::to_string(xp));
        EXPECT_TRUE(viewport.WorldRect().Contains(row.Position()));
        // In the middle of the table the list moves and the row ends where it was held. At the top
        // it has another resting place, so only its visibility is checked.
        if (myRow == 5) EXPECT_NEAR(glm::distance(row.Position(), held), 0, 0.01);
    }
}

TEST_F(Leaderboard, WhileTheRowClimbsItAndTheRowsThatItPassesStandWhereTheyStoodWithNoPlaceShownTwice) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("XP", 500)}});
    BoardPlayer{*game}.PlayUntilXP(25);
    // A gain of 100 XP is ten places in the climb from 961 to 951, so less than 50 is about five
    // at most. Only four rows lie below the player's to be passed.
    ASSERT_LT(Mode().XPItem().amount, 50);
    SceneObject* board = Assets::Instantiate("Widgets/Leaderboard", game->Find("Panels"));
    const std::string below = Text(Row(6), "Place");
    board->Get<UILeaderboard>()->Animate();

    // Place shown, and points, from the top down.
    const auto standings = [] {
        // Sorted by place, so the first entry is the top row. A place shown twice has to be caught
        // before the assignment, which would overwrite the earlier row.
        std::map<int, int> points;
        for (const UIPlayerView* row : Scenes::FindAll<UIPlayerView>()) {
            const int place = std::stoi(Text(row->Object(), "Place"));
            EXPECT_FALSE(points.contains(place)) << place << " is shown twice";
            points[place] = std::stoi(Text(row->Object(), "Amount"));
        }
        return points;
    };
    game->Step();
    // The rival just below has more points than the player had before the level's 25 or more.
    EXPECT_EQ(Text(Row(5), "Place"), "951.");
    // The climbing row hangs here, outside the list, and still shows an earlier place. Row 5 of
    // the list is a rival for now, holding 951 until the player arrives.
    EXPECT_NE(Text(*game->Find("Viewport")->Parent()->Children().back(), "Place"), "951.");
    for (double shown = 0; shown < 2; shown += kFrame) {
        const std::map<int, int> points = standings();
        ASSERT_EQ(points.size(), 10);
        // Ten different places with 9 between the first and the last leave no hole.
        ASSERT_EQ(points.rbegin()->first - points.begin()->first, 9) << "a place is missing after " << shown << " s";
        for (auto row = std::next(points.begin()); row != points.end(); ++row) {
            ASSERT_LE(row->second, std::prev(row)->second) << "at " << row->first << " after " << shown << " s";
        }
        game->Step();
    }
    EXPECT_EQ(Text(Row(6), "Place"), below);
    EXPECT_EQ(Text(Row(5), "Place"), "951.");
}

// The board clips its rows, so a row drawn wider than the list's rows loses the ends of its place and its points.
TEST_F(Leaderboard, OnTheWonPanelTheClimbingRowKeepsTheListsWidthAndShowsItsWholePlace) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("XP", 0)}});
    Win();
    const SceneObject& viewport = *game->Find("Viewport");
    const SceneObject* mine = nullptr;
    const SceneObject* rival = nullptr;
    for (const UIPlayerView* view : Scenes::FindAll<UIPlayerView>()) {
        // Mine is told from the rivals by name. Any rival will do as a measure, and the last one
        // found is kept.
        if (!view->Object().Find("Place")) continue;
        (Text(view->Object(), "Name") == Record().playerName ? mine : rival) = &view->Object();
    }
    ASSERT_TRUE(mine && rival);
    const Vec2 listRow = rival->Child(0).WorldRect().Size();
    const SceneObject& place = *mine->Find("Place");
    const Label& label = *place.Get<Label>();
    std::set<std::string> placesShown;
    float tallest = 0;
    for (double shown = 0; shown < 3; shown += kFrame) {
        const Rect clip = viewport.WorldRect();
        const Rect drawn = mine->Child(0).WorldRect();
        // The bounds of the drawn text are used, not those of its box, and are taken to world
        // space each frame so that the row's scale counts.
        const float left = place.ToWorld({label.TextBounds().min, 0}).x;
        const float right = place.ToWorld({label.TextBounds().max, 0}).x;
        ASSERT_NEAR(drawn.Size().x, listRow.x, 0.01f) << "after " << shown << " s";
        ASSERT_TRUE(left >= clip.min.x && right <= clip.max.x) << label.Text() << " cut after " << shown << " s";
        ASSERT_TRUE(label.Fits()) << label.Text();
        placesShown.insert(label.Text());
        // The bounce may show in the height alone, since the width is held to the list's within
        // 0.01 in every frame.
        tallest = std::max(tallest, drawn.Size().y);
        game->Step();
    }
    EXPECT_EQ(mine->Parent(), game->Find("Rows"));
    // From the four-digit place that it had before the level to the one that it lands on, with a bounce.
    EXPECT_EQ(placesShown.size(), 2) << fmt::format("{}", fmt::join(placesShown, " "));
    // The set sorts as text, so the place for 0 XP, "1001.", comes before a three-digit one that
    // starts with 9.
    EXPECT_THAT(*placesShown.begin(), testing::MatchesRegex("[0-9]{4}\\."));
    EXPECT_GT(tallest, listRow.y * 1.1f);
}

}  // namespace
}  // namespace Testing
