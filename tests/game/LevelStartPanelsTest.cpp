/*
 * Walks from the lobby through the start panel into a level by touch, and checks what the panels
 * show, sell, give away and hand on to the level. `Boot` sets the player's level, items and
 * record, `OpenStartPanel` brings up the panel, and `WaitForScene` sees the level load. The boosts
 * chosen on the panel travel in `Player().ChosenStartBoosts`, which a level empties as it loads,
 * so a test reads that list between the tap on start and `WaitForScene`. The later tests boot
 * straight into levels that open with a lesson or a gift.
 */
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/UI/UIPanels/UIBuyExtraBoostsPanel.h"
#include "game/Scripts/UI/UIPanels/UIOutOfLivesPanel.h"
#include "game/Scripts/UI/UIPanels/UITutorNewBoostPanel.h"
#include "game/Scripts/UI/UIPanels/UIUnlockedNewItemPanel.h"
#include "tests/game/LevelPanelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::ElementsAre;
using testing::IsEmpty;

using LevelStartPanels = LevelPanelTest;

TEST_F(LevelStartPanels, AHardLevelIsMarkedAndTheStreakSaysWhenItOpens) {
    // The record counts levels from zero and the captions from one, so 4 is shown as "Level 5",
    // the last of its round of five and therefore the hard one.
    Boot({.level = 4});
    EXPECT_EQ(game->TextOf("PlayButton/Caption"), "Level 5");
    EXPECT_EQ(game->TextOf("PlayButton/Difficulty"), "Hard");
    EXPECT_EQ(game->Find("PlayButton")->Get<Image>()->GetSprite(), Sprites::Find("UI[ButtonRed]"));

    OpenStartPanel();
    EXPECT_EQ(game->TextOf("UIStartGamePanel/LevelText"), "Level 5");
    EXPECT_EQ(game->TextOf("DifficultyTag"), "Hard");
    EXPECT_TRUE(game->Find("HardRibbon"));
    EXPECT_FALSE(game->Find("NormalRibbon"));
    EXPECT_EQ(game->TextOf("StreakLocked"), "Level 10");
    EXPECT_FALSE(game->Find("WinStreak"));
}

TEST_F(LevelStartPanels, FromTheLobbyTheStreakStandsAtItsValueAndThePanelCloses) {
    Boot({.level = kOrdinaryLevel, .editRecord = [](UserData& o_record) { o_record.winStreak = 2; }});
    OpenStartPanel();
    EXPECT_EQ(game->TextOf("DifficultyTag"), "Normal");
    EXPECT_FALSE(game->Find("StreakLocked"));
    // The bar is full at a streak of three, so a streak of two fills 2/3 of it.
    EXPECT_FLOAT_EQ(game->Find("WinStreak/Bar")->Get<Slider>()->Value(), 2.0f / 3);
    EXPECT_FALSE(game->Find("LobbyButton"));

    game->Tap("CloseButton");
    game->Advance(1);
    EXPECT_FALSE(IsOpen<UIStartGamePanel>());
}

TEST_F(LevelStartPanels, ChosenBoostsArePaidOnceAndInTheTogglesOrder) {
    Boot({.level = kOrdinaryLevel, .items = {Boost("StartHammer", 3), Boost("MoreTime", 3), Boost("XPBoost", 3)}});
    OpenStartPanel();
    // The second tap on MoreTime takes the choice back. The other two are tapped in the order
    // XPBoost, StartHammer but must be listed the other way round, as the panel orders them.
    for (const char* toggle : {"XPBoostToggle", "MoreTimeToggle", "StartHammerToggle", "MoreTimeToggle"})
        game->Tap(toggle);
    TapImpatiently("StartButton");
    EXPECT_THAT(Player().ChosenStartBoosts, ElementsAre("StartHammer", "XPBoost"));

    WaitForScene();
    EXPECT_TRUE(IsInLevel());
    // One of each chosen boost is paid, 3 to 2, and the MoreTime that was chosen and dropped again
    // costs nothing.
    EXPECT_THAT((std::array{Stock("StartHammer"), Stock("MoreTime"), Stock("XPBoost")}), ElementsAre(2, 3, 2));
}

TEST_F(LevelStartPanels, TapsOnPlayDuringSlowFramesDoNotReachTheLevelThatTheyStart) {
    // Level and screen size belong to the last step of the test, which needs a ball to stand where
    // the button was.
    Boot({.level = 43, .device = {.screenSize = {1080, 1920}}});
    OpenStartPanel();
    // Taken while the panel is open, since the button is gone once the level has loaded.
    const Vec2 play = game->ToScreen(*game->Find("StartButton"));
    // Ten quick taps 40 ms apart while the frames take 0.1 s, as they can while a scene loads.
    constexpr double kSlowFrame = 0.1;
    constexpr double kTapEvery = 0.04;
    constexpr double kTapLength = 0.02;
    std::vector<std::pair<double, ETouchPhase>> touches;
    for (int tap = 0; tap < 10; ++tap) {
        touches.emplace_back(tap * kTapEvery, ETouchPhase::Began);
        touches.emplace_back(tap * kTapEvery + kTapLength, ETouchPhase::Ended);
    }
    double now = 0;
    for (const auto& [at, phase] : touches) {
        // Steps whole frames of 0.1 s up to the time of the touch, and `now` carries over to the
        // next one. The touches at 0.02 s and 0.06 s are thus pushed before any frame, and the one
        // at 0.12 s after the first, so that several taps wait in a single frame.
        for (; now + kSlowFrame <= at; now += kSlowFrame) game->Step(kSlowFrame);
        game->Platform().Push(TouchEvent{.phase = phase, .position = play});
    }
    for (int frame = 0; frame < 30; ++frame) game->Step(kSlowFrame);
    ASSERT_TRUE(game->WaitUntilReady());
    const std::optional<std::string> time = game->TextOf("Timer");
    // A clock that had been started would show another second by the end of this wait, so an
    // unchanged text means that no tap got through.
    game->Advance(1.5);
    EXPECT_FALSE(Mode().IsPlaying()) << "a tap on Play dropped a ball";
    EXPECT_EQ(game->TextOf("Timer"), time);

    // A ball stands where Play was, and a tap on the level itself does start it.
    game->Tap(play);
    ASSERT_TRUE(Mode().IsPlaying());
}

TEST_F(LevelStartPanels, AWatchedAdvertStartsWithThreeFreeBoostsEvenWithoutLives) {
    Boot({.level = kOrdinaryLevel, .items = {Boost("MoreTime", 1)}});
    OpenStartPanel();
    // The lives go after the panel has opened, so it is the tap on start that meets the empty
    // stock and brings up the other panel.
    Player().SetItem(Resource("LIFE", 0));
    game->Tap("MoreTimeToggle");
    game->Tap("StartButton");
    ASSERT_TRUE(game->WaitForPanel<UIOutOfLivesPanel>());
    game->Tap("CloseButton");

    game->TapWhenReady("FreeBoostsButton");
    SkipAdvert();
    // Neither the refused start nor the skipped advert may leave anything in the list, not even
    // the MoreTime that was toggled on.
    EXPECT_THAT(Player().ChosenStartBoosts, IsEmpty());
    EXPECT_FALSE(IsInLevel());

    game->Advance(5);
    TapImpatiently("FreeBoostsButton");
    WatchAdvert("add_3_start_boosts");
    game->Step();
    EXPECT_THAT(Player().ChosenStartBoosts, ElementsAre("StartHammer", "MoreTime", "XPBoost"));
    WaitForScene();
    EXPECT_TRUE(IsInLevel());
    // The advert's boosts are free: the player's own MoreTime is not spent, although its toggle
    // had been chosen.
    EXPECT_EQ(Stock("MoreTime"), 1);
}

TEST_F(LevelStartPanels, InfiniteLivesStartALevelWithNoLifeLeft) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("LIFE", 0)}, .editRecord = [](UserData& o_record) {
              o_record.timeUntilInfLives = 600;
          }});
    // Makes sure that the level can start on the endless lives alone, and not on a life left in
    // stock.
    ASSERT_EQ(Owned("LIFE"), 0);
    OpenStartPanel();
    game->Tap("StartButton");
    WaitForScene();
    EXPECT_TRUE(IsInLevel());
}

TEST_F(LevelStartPanels, AnEmptyToggleSellsOneBoostToAPlayerWhoCanPay) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("HARD", 14)}});
    OpenStartPanel();
    // The "+" stands for an empty stock, so this can be used just once for a toggle whose purchase
    // succeeds.
    const auto buy = [this](std::string_view a_toggle) {
        EXPECT_EQ(game->TextOf(a_toggle), "+");
        game->Tap(a_toggle);
        TapImpatiently("BuyBoostButton");
        game->Advance(1);
    };

    buy("MoreTimeToggle");
    EXPECT_EQ(Owned("HARD"), 9);
    EXPECT_EQ(game->TextOf("MoreTimeToggle"), "1");
    game->Tap("MoreTimeToggle");
    EXPECT_TRUE(game->Find("MoreTimeToggle/Chosen"));

    // Each boost costs 5: 14 falls to 9 with the first and to 4 with this one. The hammer is then
    // out of reach, so nothing is paid and the shop panel stays open.
    buy("XPBoostToggle");
    buy("StartHammerToggle");
    EXPECT_EQ(Owned("HARD"), 4);
    EXPECT_EQ(Stock("StartHammer"), 0);
    EXPECT_TRUE(IsOpen<UIBuyExtraBoostsPanel>());
    EXPECT_EQ(game->TextOf("Description"), "Starts the level with a 3-hit hammer smash");
}

TEST_F(LevelStartPanels, TheTutorialsGiftGoesOnlyToAPlayerWhoHasNone) {
    // A player with no Wand is given three; one who has a single Wand keeps just that.
    for (const auto [before, after] : {std::pair{0, 3}, {1, 1}}) {
        BootIntoLevel({.level = 3, .items = {Boost("Wand", before)}});
        TapImpatiently("OkButton");
        game->Advance(1);
        EXPECT_EQ(Stock("Wand"), after);
        EXPECT_FALSE(IsOpen<UIUnlockedNewItemPanel>());
    }
}

TEST_F(LevelStartPanels, ALessonFindsEachToggleWhereTheTemplateStandsIt) {
    Boot({.level = kOrdinaryLevel});
    OpenStartPanel();
    const auto& panel = *game->Find("UIStartGamePanel")->Get<UIStartGamePanel>();
    const char* toggles[] = {"StartHammer", "MoreTime", "XPBoost"};
    for (int index = 0; index < 3; ++index) {
        // Places the toggles at -150, 0 and 150, so that the panel has to answer with where they
        // stand now.
        game->Find(fmt::format("{}Toggle", toggles[index]))->SetAnchoredPosition({-150 + 150 * index, 0});
    }
    int x = 0;
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(panel.GetMiniBoostButton(Boost(toggles[index], 1), x));
        EXPECT_EQ(x, -150 + 150 * index) << toggles[index];
    }
    // A boost without a toggle is answered with false, but `x` is written all the same: it was 150
    // after the last toggle and is 300 now.
    EXPECT_FALSE(panel.GetMiniBoostButton(Boost("Wand", 1), x));
    EXPECT_EQ(x, 300);
}

TEST_F(LevelStartPanels, ALessonPointsAtItsToggleAndAppliesItsBoostOnce) {
    for (const auto& [level, boost] :
         {std::pair<int, std::string>{6, "StartHammer"}, {7, "MoreTime"}, {8, "XPBoost"}}) {
        SCOPED_TRACE(boost);
        BootIntoLevel({.level = level});
        ASSERT_TRUE(game->WaitForPanel<UITutorNewBoostPanel>());
        // The lesson's copy of the toggle must cover the real one to within a pixel of the screen.
        EXPECT_LT(
            glm::distance(game->ToScreen(*game->Find("ShownToggle")), game->ToScreen(*game->Find(boost + "Toggle"))),
            1);
        EXPECT_NE(game->Obstacle(*game->Find("FreeBoostsButton")), "");

        std::vector<std::string> applied;
        // The event also tells of boosts that are removed, so additions alone are collected. The
        // list must hold a single entry, however often the button is tapped.
        Mode().boostsController->e_onBoostAddedRemoved.Subscribe(Mode(),
                                                                 [&applied](const Tavrik::Item& a_boost, bool a_added) {
                                                                     if (a_added) applied.push_back(a_boost.id);
                                                                 });
        TapImpatiently("TryButton");
        game->Advance(3);
        EXPECT_THAT(applied, ElementsAre(boost));
        EXPECT_FALSE(IsOpen<UIStartGamePanel>());
    }
}

TEST_F(LevelStartPanels, ALessonShowsTheStartBoostsThatAreAppliedAndNoCloseThatWouldNotAnswer) {
    Boot({.level = 8, .items = {Boost("StartHammer", 2), Boost("MoreTime", 1)}});
    OpenStartPanel();
    game->Tap("StartHammerToggle");
    game->Tap("MoreTimeToggle");
    game->Tap("StartButton");
    ASSERT_TRUE(game->AdvanceUntil(&IsInLevel));
    ASSERT_TRUE(game->WaitForPanel<UITutorNewBoostPanel>());
    // The last MoreTime has been paid by now, so the mark on its toggle has to come from the
    // boosts applied to the level, not from the stock.
    EXPECT_EQ(Stock("MoreTime"), 0);
    for (const std::string toggle : {"StartHammerToggle", "MoreTimeToggle"}) {
        EXPECT_TRUE(game->Find(toggle + "/Chosen")) << toggle;
    }
    EXPECT_FALSE(game->Find("UIStartGamePanel/CloseButton"));
    EXPECT_FALSE(game->Find("GreyedClose"));
}

}  // namespace
}  // namespace Testing
