/*
 * Tests the profile panel from both the lobby and a level: getting and choosing pictures, typing
 * names and finding both again after a restart. The helpers open the panel, send raw key and text
 * events and read which buttons a picture's card shows, and the tests compare these with the
 * avatars, the leaderboard and the record. Typed text passes through the input field, the save and
 * the ranking, so the name tests follow it along that whole way.
 */
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scripts/UI/UIPanels/UIProfilePanel.h"
#include "tests/game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

class Profile : public GameTest {
protected:
    void Open(std::string_view a_button = "ProfileButton") {
        game->TapWhenReady(a_button);
        // A failed ASSERT here ends this helper and not the test that called it.
        ASSERT_TRUE(game->WaitForPanel<UIProfilePanel>());
    }

    void Rename(const std::string& a_name) {
        game->Tap("NameField");
        // size() counts bytes and not characters, so a name in another script gets more Backspaces
        // than it has letters. The surplus must do nothing on an empty field. The events wait in a
        // queue until the single Step below, and the name is left unconfirmed: callers that need
        // it press Enter.
        for (std::size_t i = 0; i < Record().playerName.size(); ++i) game->Platform().Push(KeyEvent{EKey::Backspace});
        game->Platform().Push(TextEvent{a_name});
        game->Step();
    }

    static bool Shows(std::string_view a_path, std::string_view a_sprite) {
        // Compares the sprite itself and not a name, so the picture has to be the very one found
        // in the sheet.
        return GameDriver::Find(a_path)->Get<Image>()->GetSprite() == Sprites::Find(a_sprite);
    }

    /// Which of a card's buttons and marks are there.
    static std::string Offers(const std::string& a_country) {
        std::string parts;
        for (const std::string part : {"PayButton", "AdButton", "ChooseButton", "Current"}) {
            // Joined by spaces in the order of the list, so a card that can be bought or earned
            // reads "PayButton AdButton".
            if (GameDriver::Find("Pictures/" + a_country + "/" + part)) parts += parts.empty() ? part : " " + part;
        }
        return parts;
    }
};

TEST_F(Profile, APictureBoughtAndANameChangedAreStillThereAfterARestart) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("HARD", 50)}});
    Open("Countryball");
    EXPECT_EQ(game->Find("Pictures")->ChildCount(), 16);
    EXPECT_EQ(Offers("UK"), "Current");
    EXPECT_EQ(Offers("SE"), "PayButton AdButton");

    // Remembered as a point because PayButton disappears with the purchase. ChooseButton then lies
    // at the same place, and the second tap hits it there.
    const Vec2 button = game->ToScreen(*game->Find("SE/PayButton"));
    game->Tap(button);
    game->Advance(0.1);
    EXPECT_EQ(Offers("SE"), "ChooseButton");
    EXPECT_EQ(Record().picture, "SE");
    EXPECT_TRUE(Shows("ProfileButton/Icon", "Flags_0[UK]"));

    game->Tap(button);
    game->Advance(0.1);
    EXPECT_EQ(Offers("SE"), "Current");
    EXPECT_EQ(Offers("UK"), "ChooseButton");
    EXPECT_TRUE(Shows("ProfileButton/Icon", "Flags_0[SE]"));
    EXPECT_TRUE(Shows("Countryball/Hat", "Hats_0[SE_LVL1]"));

    Rename("Astrid");
    game->Tap("CloseButton");

    ASSERT_TRUE(game->Relaunch());
    // The picture cost 20 of the 50 gems, and choosing it cost nothing more.
    EXPECT_EQ(game->TextOf("Gems"), "30");
    EXPECT_TRUE(Shows("Countryball/Accessory", "Accessories_0[SE_LVL2]"));
    Open();
    EXPECT_EQ(Offers("SE"), "Current");
    EXPECT_TRUE(Shows("CurrentPicture", "Flags_0[SE]"));
    EXPECT_EQ(game->TextOf("NameField"), "Astrid");
}

TEST_F(Profile, AnyNameSurvivesASaveAndIsShownAsItWasTyped) {
    // What is typed and what is kept. Quotes, braces, escapes and markup stay as they are, while
    // an invalid byte and control characters are dropped. The last name has 24 characters and is
    // cut to 22, counted in characters and not in bytes.
    const std::pair<std::string, std::string> kCases[] = {
        {"Анна-Мария", "Анна-Мария"},
        {"山田太郎 김민준 प्रिया", "山田太郎 김민준 प्रिया"},
        {"مريم 🎈", "مريم 🎈"},
        {R"("},\u0000\{0}%s)", R"("},\u0000\{0}%s)"},
        {"<sprite name=SOFT>", "<sprite name=SOFT>"},
        {"a\xff\n\tb", "ab"},
        {"一二三四五六七八九十一二三四五六七八九十一二三四", "一二三四五六七八九十一二三四五六七八九十一二"},
    };
    Boot();
    // The game is not booted anew for each name, so every round after the first has to erase the
    // name that the round before it saved.
    for (const auto& [typed, kept] : kCases) {
        Open();
        Rename(typed);
        game->Platform().Push(KeyEvent{EKey::Enter});
        game->Step();

        ASSERT_TRUE(game->Relaunch());
        // An unreadable save would start the player again at level 0, so an unchanged level shows
        // that the name did not break the record.
        EXPECT_EQ(Record().level, kOrdinaryLevel);
        game->Tap("LeaderboardButton");
        game->Advance(1);
        // The sixth row is the player's own in this ranking.
        Label& name = *game->Find("Rows")->Child(5).Find("Name")->Get<Label>();
        EXPECT_EQ(name.Text(), kept);
        EXPECT_TRUE(name.Fits()) << kept;
        const Vec2 shownSize = name.PreferredSize();
        // If the label took "<sprite name=SOFT>" for markup, it would measure differently with
        // rich text turned off. Equal sizes mean that each name is shown as plain characters.
        name.SetRichText(false);
        EXPECT_EQ(name.PreferredSize(), shownSize) << kept;
    }
}

TEST_F(Profile, ANameLeftEmptyIsShownInTheFieldAsTheRankingShowsIt) {
    // Nothing at all and nothing but spaces both count as empty. The field, the ranking and the
    // reopened panel must then agree on "Player".
    for (const std::string typed : {"", "   "}) {
        SCOPED_TRACE(fmt::format("'{}'", typed));
        Boot();
        Open();
        Rename(typed);
        game->Platform().Push(KeyEvent{EKey::Enter});
        game->Step();
        EXPECT_EQ(game->TextOf("NameField"), "Player");
        game->Tap("CloseButton");
        game->Advance(1);

        game->Tap("LeaderboardButton");
        game->Advance(1);
        EXPECT_EQ(game->Find("Rows")->Child(5).Find("Name")->Get<Label>()->Text(), "Player");
        Open();
        EXPECT_EQ(game->TextOf("NameField"), "Player");
    }
}

TEST_F(Profile, ANameThatIsStillBeingTypedDoesNotUpsetAQuit) {
    Boot();
    Open();
    Rename("Half");
    // No Enter was pressed, so the field still has the focus when the game ends. What becomes of
    // the half-typed name is left open, but the record must stay readable.
    ASSERT_TRUE(game->Relaunch());
    EXPECT_EQ(Record().level, kOrdinaryLevel);
}

TEST_F(Profile, WhoCannotPayCanWatchAnAdvertInstead) {
    // One gem short of the price of 20.
    Boot({.level = kOrdinaryLevel, .items = {Resource("HARD", 19)}});
    Open();
    game->Tap("JP/PayButton");
    game->Advance(3);
    EXPECT_EQ(Offers("JP"), "PayButton AdButton");
    EXPECT_EQ(Record().picture, "UK");

    game->Tap("JP/AdButton");
    WatchAdvert("profile_picture");
    // The advert gives the picture without putting it on, and the gems stay untouched.
    EXPECT_EQ(Offers("JP"), "ChooseButton");
    EXPECT_EQ(game->Amount("ProfilePic", "JP"), 1);
    EXPECT_EQ(Owned("HARD"), 19);
}

TEST_F(Profile, InALevelItChangesThatScreensAvatar) {
    // BR is owned from the start, so its card offers ChooseButton at once and the test needs
    // neither gems nor an advert.
    BootIntoLevel({.level = kOrdinaryLevel, .items = {{"ProfilePic", "BR", 1}}});
    Open();
    game->Tap("BR/ChooseButton");
    game->Advance(0.1);
    EXPECT_TRUE(Shows("ProfileButton/Icon", "Flags_0[BR]"));
}

}  // namespace
}  // namespace Testing
