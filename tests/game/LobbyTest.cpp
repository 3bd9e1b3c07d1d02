/*
 * Opens the lobby and checks what its tabs, header counters, lives widget and companions show
 * against the state behind them. The fixture's helpers look objects up by name each time they are
 * called, so they can be used again after a tab change or a restart. Tests let parts of a second
 * pass on purpose: a short wait looks into the middle of an animation, a longer one at its end.
 * Amounts and texts are compared with the inventory and the health manager, which hold the real
 * values.
 */
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "game/Scripts/UI/LobbyUI/UIProgressSlider.h"
#include "game/Scripts/UI/UIPanels/UIProfilePanel.h"
#include "game/Scripts/UIMenu/UIMenuButton.h"
#include "tests/game/GameTest.h"
#include "toolkit/Scripts/Utils/TimerFormat.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::ElementsAre;

using ETab = UIMenu::EMenuPanelTypes;

class Lobby : public GameTest {
protected:
    // Names come in the order of the tabs in the tree. While one tab slides in and another out
    // both are visible, so callers wait for the slide to end before they expect a single name.
    static std::vector<std::string> ShownTabs() {
        std::vector<std::string> names;
        for (const auto& tab : GameDriver::Find("Tabs")->Children()) {
            if (tab->IsActive()) names.push_back(tab->Name());
        }
        return names;
    }

    static float XOf(std::string_view a_name) { return GameDriver::Find(a_name)->LocalPosition().x; }
    static std::string LivesTime() { return *GameDriver::TextOf("Lives/Amount"); }
    // Formats the health manager's own countdown, so that a widget which kept a count of its own
    // and drifted from it would be noticed.
    static std::string RealCountdown() {
        return Tavrik::TimerFormat::TimeWithoutLocale(GameDriver::Mode().GetHealthManager().TimeUntilHealthRestore());
    }
};

TEST_F(Lobby, OpensOnTheHomeTabWithThePlayersAmounts) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("SOFT", 2560), Resource("HARD", 120)}});
    game->Advance(0.5);
    EXPECT_THAT(ShownTabs(), ElementsAre("HomeTab"));
    // The short form cuts and does not round: 2560 gives 2.5K and not 2.6K.
    EXPECT_EQ(game->TextOf("Coins"), "2.5K");
    EXPECT_EQ(game->TextOf("Gems"), "120");
    EXPECT_EQ(game->TextOf("LivesCount"), "5");
    EXPECT_EQ(LivesTime(), "Full");
}

TEST_F(Lobby, TabsSlideInFromTheSideOnWhichTheyLie) {
    Boot();
    game->Advance(0.5);
    game->Tap("ShopButton");
    // A look into the middle of the slide. The shop lies to the left of home, so it comes in from
    // negative x while home leaves towards positive x.
    game->Advance(0.1);
    EXPECT_LT(XOf("ShopTab"), 0);
    EXPECT_GT(XOf("HomeTab"), 0);
    game->Advance(0.3);
    EXPECT_THAT(ShownTabs(), ElementsAre("ShopTab"));
    // The chosen button carries its caption, and the one just left has none.
    EXPECT_EQ(game->TextOf("ShopButton"), "Shop");
    EXPECT_FALSE(game->TextOf("HomeButton"));

    game->Tap("LeaderboardButton");
    game->Advance(0.1);
    EXPECT_GT(XOf("LeaderboardTab"), 0);
    EXPECT_LT(XOf("ShopTab"), 0);

    // Back again before the slide is over.
    game->Tap("ShopButton");
    game->Advance(0.5);
    EXPECT_THAT(ShownTabs(), ElementsAre("ShopTab"));
    EXPECT_EQ(XOf("ShopTab"), 0);
}

TEST_F(Lobby, TheCompanionsNeverWearThePlayersPicture) {
    // Names the country whose flag and first hat a ball wears. Both must belong to the same
    // country, so a flag changed without its hat gives "another".
    const auto wears = [](std::string_view a_ball) -> std::string {
        const Sprite* flag = GameDriver::Find(fmt::format("{}/Flag", a_ball))->Get<Image>()->GetSprite();
        const Sprite* hat = GameDriver::Find(fmt::format("{}/Hat", a_ball))->Get<Image>()->GetSprite();
        for (const std::string& country : QuelborConfigs::GetAllCountriesForPack()) {
            if (flag == Sprites::Find(fmt::format("Flags_0[{}]", country)) &&
                hat == Sprites::Find(fmt::format("Hats_0[{}_LVL1]", country))) {
                return country;
            }
        }
        return "another";
    };
    Boot({.level = kOrdinaryLevel, .items = {{"ProfilePic", "BR", 1}, {"ProfilePic", "JP", 1}}});
    game->Advance(0.5);
    EXPECT_EQ(wears("LeftFriend"), "BR");
    EXPECT_EQ(wears("RightFriend"), "JP");

    for (const auto [picture, left, right] : {std::tuple{"BR", "UK", "JP"}, {"JP", "BR", "UK"}, {"UK", "BR", "JP"}}) {
        SCOPED_TRACE(picture);
        game->Tap("Countryball");
        ASSERT_TRUE(game->WaitForPanel<UIProfilePanel>());
        game->Tap(fmt::format("{}/ChooseButton", picture));
        game->Tap("CloseButton");
        game->Advance(1);
        EXPECT_EQ(wears("Countryball"), picture);
        EXPECT_EQ(wears("LeftFriend"), left);
        EXPECT_EQ(wears("RightFriend"), right);
    }

    game->Tap("Countryball");
    ASSERT_TRUE(game->WaitForPanel<UIProfilePanel>());
    game->Tap("BR/ChooseButton");
    // Restarts with the profile still open, so the choice must have been kept without the panel
    // being closed, and the companions must be right from the first build of the lobby.
    ASSERT_TRUE(game->Relaunch());
    game->Advance(0.5);
    EXPECT_EQ(wears("LeftFriend"), "UK");
    EXPECT_EQ(wears("RightFriend"), "JP");
}

TEST_F(Lobby, LockedTabsOnlyShowAToast) {
    Boot();
    // A tap on a locked button must leave the home tab and its caption as they are. The wait at
    // the end keeps the two toasts apart.
    for (const char* button : {"TeamButton", "ChallengeButton"}) {
        game->Tap(button);
        game->Advance(0.5);
        EXPECT_EQ(game->TextOf("Toasts"), "Coming soon!");
        EXPECT_THAT(ShownTabs(), ElementsAre("HomeTab"));
        EXPECT_EQ(game->TextOf("HomeButton"), "Home");
        game->Advance(3);
    }
}

TEST_F(Lobby, AShakenPadlockReturnsToRest) {
    Boot();
    Scenes::Find<UIMenu>()->GetMenuButtonByType(ETab::TEAM)->LockAnimOnClickEvent();
    const SceneObject& lock = *game->Find("TeamButton/Lock");
    game->Advance(0.15);
    // The shake is at its height after 0.15 seconds. By 0.45 both position and rotation must be
    // back at exactly zero, or repeated shakes would shift the padlock bit by bit.
    EXPECT_FLOAT_EQ(lock.LocalPosition().y, 75);
    game->Advance(0.3);
    EXPECT_EQ(lock.LocalPosition(), Vec3{0});
    EXPECT_EQ(lock.LocalRotation(), kNoRotation);
}

TEST_F(Lobby, ACounterLeadsToTheShopTabAndOpensNoWindow) {
    Boot();
    // The second counter is tapped with the shop already open, which must neither close the tab
    // nor open anything.
    for (const char* counter : {"Coins", "Gems"}) {
        game->Tap(counter);
        game->Advance(0.5);
        EXPECT_THAT(ShownTabs(), ElementsAre("ShopTab"));
        EXPECT_EQ(game->Find("Panels")->ChildCount(), 0);
    }
}

TEST_F(Lobby, TheLivesFollowTheRealCountdownThroughRefillsAndAbsences) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("LIFE", 2)}, .editRecord = [](UserData& o_record) {
              o_record.timeUntilHealthRestored = 8;
          }});
    // Twelve seconds pass the end of the countdown of 8, so the texts are compared before, at and
    // after the refill. About 4 seconds of the new 300 are then gone, which reads 04:5x.
    for (int second = 0; second < 12; ++second) {
        game->Advance(1);
        ASSERT_EQ(LivesTime(), RealCountdown());
    }
    EXPECT_EQ(game->TextOf("LivesCount"), "3");
    EXPECT_THAT(LivesTime(), testing::StartsWith("04:5"));

    game->StayAway(120);
    EXPECT_THAT(LivesTime(), testing::StartsWith("02:5"));
    // Just under three minutes remained. The fourth life comes then and the fifth 300 seconds
    // later, both within the 600.
    game->StayAway(600);
    EXPECT_EQ(game->TextOf("LivesCount"), "5");
    EXPECT_EQ(LivesTime(), "Full");
}

// Runs with lives missing and with full lives, since the widget goes back to a countdown in the
// first case and to "Full" in the second.
TEST_F(Lobby, WhenInfiniteLivesEndTheWidgetShowsWhatIsReallyLeft) {
    for (const int lives : {2, 5}) {
        Boot({.level = kOrdinaryLevel, .items = {Resource("LIFE", lives)}});
        Player().AddItem(Boost("INF_LIFE", 3));
        game->Step();
        EXPECT_EQ(LivesTime(), "00:03");
        // The number of lives is hidden while infinite ones run, and the time takes their place.
        EXPECT_FALSE(game->Find("LivesCount"));
        game->Advance(4.5);
        EXPECT_EQ(game->TextOf("LivesCount"), std::to_string(lives));
        EXPECT_EQ(LivesTime(), lives == 5 ? "Full" : RealCountdown());
    }
}

TEST_F(Lobby, FullProgressSendsItsRewardToTheHeaderAndGrantsIt) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("SOFT", 100)}});
    // The bar is built under the lobby's screen with a reward of 50 coins, so the coins have the
    // real header counter to go to.
    UIProgressSlider& slider = *game->Build(R"({"extends": "Widgets/Bar", "UIItemView": {}, "UIProgressSlider": {
        "m_sliderImage": ".", "m_rewardView": ".", "m_reward": {"type": "Resource", "id": "SOFT", "amount": 50}}})",
                                            game->Find("Screen"))
                                    .Get<UIProgressSlider>();
    Tavrik::Item progress{"Resource", "InGameLProgress", 0, 10};
    // 9 of the 10 needed grants nothing. The 1 that follows fills the bar and turns 100 coins into
    // 150, once the reward has had its time to reach the header.
    slider.TryProgress(progress, Resource("XP", 9));
    EXPECT_EQ(game->TextOf("Coins"), "100");
    slider.TryProgress(progress, Resource("XP", 1));
    game->Advance(3);
    EXPECT_EQ(game->TextOf("Coins"), "150");
}

}  // namespace
}  // namespace Testing
