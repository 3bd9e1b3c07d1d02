/*
 * Pins down the player's record: its exact saved text, the moments at which it is written, how
 * broken or extreme data is read, and how wins, item changes and payments alter it. Tests change
 * the running record through Player() and Record() and read the stored one back through
 * StoredRecord() or a restart, so that memory and storage are checked apart from each other. The
 * saved form is a contract with existing saves, which is why it is compared letter by letter.
 */
#include "engine/storage/Store.h"
#include "tests/game/GameTest.h"
#include "toolkit/Scripts/General/Persistence.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using Tavrik::Item;
using testing::ElementsAre;

using PlayerState = GameTest;

// Reads the store and not the running game. With nothing stored it gives a default record, so a
// failed save shows up as wrong values and not as a crash.
UserData StoredRecord() {
    return Tavrik::Persistence::GetEncrypted<UserData>("UserData", {});
}

TEST_F(PlayerState, IsSavedInItsExactForm) {
    UserData record{.level = 3,
                    .winStreak = 2,
                    .timeUntilHealthRestored = -1,
                    .timeUntilInfLives = 60,
                    .picture = "SE",
                    .playerName = "Åsa \"Q\""};
    // 3,723,250 milliseconds are 1 hour, 2 minutes and 3.25 seconds, written below as 01:02:03.25
    // without a closing zero.
    record.lastLogin = std::chrono::sys_days{std::chrono::March / 4 / 2025} + std::chrono::milliseconds{3'723'250};
    record.inv.Add({Resource("SOFT", 5), Boost("Wand", 1), Item{"Resource", "LIFE", 4, 9}});
    // Types and items keep the order in which they were added, SOFT before LIFE. The expected text
    // also fixes the joined TypeIDPair, the null of empty stats and names in plain UTF-8 with
    // escaped quotes.
    EXPECT_EQ(Tavrik::SavedForm::Write(record),
              R"({"inv":{"Data":{"Resource":{)"
              R"("SOFT":{"type":"Resource","id":"SOFT","amount":5,"max":0,"TypeIDPair":"Resource_SOFT"},)"
              R"("LIFE":{"type":"Resource","id":"LIFE","amount":4,"max":9,"TypeIDPair":"Resource_LIFE"}},)"
              R"("Boost":{"Wand":{"type":"Boost","id":"Wand","amount":1,"max":0,"TypeIDPair":"Boost_Wand"}}}},)"
              R"("stats":{"Data":null},"level":3,"winStreak":2,"timeUntilHealthRestored":-1,"timeUntilInfLives":60,)"
              R"("lastLogin":"2025-03-04T01:02:03.25Z","picture":"SE","playerName":"Åsa \"Q\""})");
}

TEST_F(PlayerState, OfANewPlayerIsNotSavedBeforeTheFirstWin) {
    Boot({});
    EXPECT_EQ(Record().playerName, "Player");
    EXPECT_EQ(Record().picture, "UK");
    EXPECT_EQ(Player().GetLives()->amount, 5);
    EXPECT_TRUE(Player().Has(QuelborConfigs::GetInitialInventory()));
    // Going away and restarting are both occasions on which a running player is saved. Before the
    // first win neither may leave a record.
    game->StayAway(5);
    ASSERT_TRUE(game->Relaunch());
    EXPECT_FALSE(Store::Has("UserData_cr"));

    // One call raises the level, adds the stars and counts the win towards the chest, and it saves
    // at once, since the store is read with no step between.
    Player().OnGameWin(Resource("XP", 7));
    EXPECT_EQ(StoredRecord().level, 1);
    EXPECT_TRUE(StoredRecord().inv.Has({"Resource", "XP", 7}));
    EXPECT_TRUE(StoredRecord().inv.Has({"Resource", "CHEST_PROGRESS", 1}));
    EXPECT_LT(abs(Player().LastOnline() - WallClock::UtcNow()), std::chrono::seconds{1});
}

TEST_F(PlayerState, IsSavedOnLosingFocusAndOnQuittingAndAllOfItComesBack) {
    Boot();
    Record().playerName = "名前";
    game->SetFocus(false);
    EXPECT_EQ(StoredRecord().playerName, "名前");
    game->SetFocus(true);

    Player().AddItem({Boost("Wand", 2), Item{"Hat", "BR", 1}});
    Player().Pay(Resource("SOFT", 300));
    Player().ChosenStartBoosts = {"MoreTime"};
    Record().picture = "JP";
    Record().winStreak = 2;
    UserData before = Record();
    ASSERT_TRUE(game->Relaunch());
    // The restart sets a new login time, so that field is made equal before the two saved forms
    // are compared. Everything else has to match by itself.
    before.lastLogin = Record().lastLogin;
    EXPECT_EQ(Tavrik::SavedForm::Write(Record()), Tavrik::SavedForm::Write(before));
    // The boosts chosen for the next start are not part of the record and are gone after a
    // restart.
    EXPECT_THAT(Player().ChosenStartBoosts, testing::IsEmpty());
}

TEST_F(PlayerState, ThatIsAbsurdStillPlays) {
    // An unreadable text is reported as one error and the player begins at level 0. A readable one
    // has its odd values corrected without an error.
    struct Case {
        std::string json;
        int level;
        bool readable = true;
    };
    // Ends right after the key lastLogin, so each case that uses it adds a date and the closing
    // brace. The amounts sit at the limits of int, where adding or subtracting carelessly would
    // overflow.
    const std::string inventory = R"({"level":12,"timeUntilHealthRestored":2147483647,"timeUntilInfLives":2147483647,
        "inv":{"Data":{"Resource":{"XP":{"type":"Resource","id":"XP","amount":2147483647,"max":-5},
                                   "LIFE":{"type":"Resource","id":"LIFE","amount":-2147483648}}}},"lastLogin":)";
    // Levels are held between 0 and kMaxLevel, so -7 gives 0. Nulls in place of whole fields fall
    // back to defaults and keep level 12, but a null in place of a single item makes the text
    // unreadable and the level is lost with it.
    const Case cases[]{
        {"{}", 0},
        {R"({"level":-7,"winStreak":-1,"unknown":[1]})", 0},
        {R"({"level":2147483647,"winStreak":2147483647,"picture":"Atlantis"})", UserData::kMaxLevel},
        {R"({"level":12,"inv":null,"stats":null,"winStreak":null,"lastLogin":null,"picture":null,"playerName":null})",
         12},
        {inventory + R"("9999-12-31T23:59:59Z"})", 12},
        {inventory + R"("0001-01-01T00:00:00"})", 12},
        {R"({"level":1e99})", 0, false},
        {R"({"level":12,"inv":{"Data":{"Resource":{"LIFE":null}}}})", 0, false},
        {"[]", 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        Launch();
        // Has to happen between launching and entering the level, while the record has not been
        // read yet.
        Store::SetString("UserData", test.json);
        ASSERT_TRUE(game->EnterLevel());
        EXPECT_EQ(TakeErrors().size(), test.readable ? 0u : 1u);
        EXPECT_EQ(Record().level, test.level);
        EXPECT_EQ(Record().picture, "UK");
        EXPECT_THAT(Player().GetLives()->amount, testing::AllOf(testing::Ge(0), testing::Le(5)));

        game->Advance(2);
        // The stars may already stand at the largest int. At least 50 afterwards shows that the
        // addition did not wrap round to a negative amount.
        Player().OnGameWin(Resource("XP", 50));
        EXPECT_GE(Owned("XP"), 50);
        EXPECT_TRUE(game->Relaunch(1000));
        // The win and the save after it must work for each of these records, including those that
        // began again at level 0.
        EXPECT_GT(Record().level, 0);
    }
}

TEST_F(PlayerState, CountsAStreakFromItsOpeningLevelUpToThree) {
    Boot();
    // The first win leads to the level before the opening one and counts nothing. The second
    // reaches it and gives 1, then 2 and 3 follow, and the fifth win stays at 3.
    Record().level = QuelborConfigs::WinStreakOpenAtLvl() - 2;
    std::vector<int> streaks;
    for (int win = 0; win < 5; ++win) {
        Player().OnGameWin(Resource("XP", 1));
        streaks.push_back(Record().winStreak);
    }
    EXPECT_THAT(streaks, ElementsAre(0, 1, 2, 3, 3));
}

TEST_F(PlayerState, ReportsASetItemAsItsDifference) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("XP", 3)}});
    std::vector<std::pair<int, bool>> changes;
    Player().e_onItemChange.Subscribe(
        Player(), [&](const Item&, int a_delta, bool a_new) { changes.emplace_back(a_delta, a_new); });
    // From 3 to 1 is reported as -2 on a known item, while an item not held before reports its
    // whole amount as new. The maximum of 9 is taken over as well.
    Player().SetItem({"Resource", "XP", 1, 9});
    Player().SetItem({"Item", "INF_LIFE", 5});
    EXPECT_THAT(changes, ElementsAre(std::pair{-2, false}, std::pair{5, true}));
    EXPECT_EQ(*Player().GetItem("Resource", "XP"), (Item{"Resource", "XP", 1, 9}));
}

TEST_F(PlayerState, PaysWhatItHoldsAndOtherwiseSaysSo) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("SOFT", 100)}});
    EXPECT_TRUE(Player().Pay(Resource("SOFT", 60)));
    // 40 coins are left, one too few. Asked in this way the refusal is silent, which the missing
    // toast confirms before the payments below bring one up.
    EXPECT_FALSE(Player().UserCanBuy(41, "SOFT", true, false));
    game->Advance(0.5);
    EXPECT_EQ(game->Find("Toast"), nullptr);

    EXPECT_FALSE(Player().Pay(Resource("SOFT", 41)));
    EXPECT_FALSE(Player().Pay(Resource("NeverOwned", 1)));
    EXPECT_FALSE(GameDriver::Mode().TryBuy({"Resource", "HARD", 1}));
    // None of the refused payments took a part of what was there.
    EXPECT_EQ(Owned("SOFT"), 40);
    game->Advance(0.5);
    EXPECT_EQ(game->TextOf("Toast"), "You don't have enough for that");
}

}  // namespace
}  // namespace Testing
