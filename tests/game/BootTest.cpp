/*
 * Follows the game from its boot scene to the lobby or the first level, then checks rules of the
 * game mode that concern hard levels, chests and adverts. Tests of the normal path use the
 * fixture's game. Those that need an incomplete boot scene, or none, run a bare engine instead and
 * check its errors themselves, since the fixture looks only at its own game.
 */
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/Startup.h"
#include "game/Scripts/UI/UIElements/UIRewardItemView.h"
#include "services/ads/AdsManager.h"
#include "tests/game/GameTest.h"
#include "toolkit/Scripts/Notifications/GameNotificationsManager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::ElementsAre;

using Booting = GameTest;

/// An engine without a scene, whose boot scene holds just these objects.
void BootWith(TestEngine& o_engine, const std::string& a_objects) {
    // The objects are spliced into a JSON list, so they must be written as its elements, separated
    // by commas. The scene has to be written before it is loaded.
    o_engine.WriteAsset("Scenes/Boot.json",
                        R"({"extends": "Services", "children": [{"extends": "Configs"}, )" + a_objects + "]}");
    Scenes::Load(0);
    o_engine.Advance(3);
}

TEST_F(Booting, FillsTheBarAndTakesANewPlayerStraightIntoTheFirstLevel) {
    // Launch stops in the boot scene, so the loading bar can still be watched.
    Launch();
    EXPECT_TRUE(game->AdvanceUntil([] { return GameDriver::TextOf("LoadingBar") == "Loading... 100%"; }));
    ASSERT_TRUE(game->WaitUntilReady());
    EXPECT_EQ(Scenes::ActiveName(), "Level");
    EXPECT_TRUE(Scenes::Find<Tavrik::GameNotificationsManager>()->Initialized());
    EXPECT_FALSE(game->Platform().SleepAllowed());
    EXPECT_FALSE(game->Platform().VSync());
    EXPECT_EQ(game->Platform().TargetFrameRate(), 60);
    EXPECT_THAT(game->Warnings(), testing::IsEmpty());
}

TEST_F(Booting, TakesAPlayerWhoHasWonToTheLobbyAndKeepsOnePlayerAcrossScenes) {
    Boot({.level = 1});
    EXPECT_EQ(Scenes::ActiveName(), "Lobby");
    ASSERT_TRUE(game->EnterLevel());
    // Boot, lobby and level have been passed by now, and a second User or HealthManager from any
    // of them would show up here.
    EXPECT_THAT(Scenes::FindAll<User>(), ElementsAre(GameInstance::GetUser()));
    EXPECT_THAT(Scenes::FindAll<HealthManager>(), ElementsAre(&GameDriver::Mode().GetHealthManager()));
}

TEST_F(Booting, StopsWithoutALocale) {
    TestEngine engine;
    BootWith(engine, R"({"GameInstance": {}})");
    EXPECT_THAT(engine.Errors(), ElementsAre("Unable to init LOCALE!"));
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
}

TEST_F(Booting, NeedsNeitherABarNorNotificationsNorAnOverlay) {
    ApplicationSettings settings = MakeSettings(ShippedAssets());
    // With no first scene the engine starts empty, which leaves BootWith time to replace the boot
    // scene before it loads.
    settings.firstScene.reset();
    TestEngine engine{{}, settings};
    BootWith(engine, R"({"GameInstance": {}, "Locale": {}})");
    EXPECT_THAT(engine.Errors(), ElementsAre("Unable to find UILoaderBetween object on the scene!"));
    EXPECT_TRUE(GameDriver::IsReady());
}

TEST_F(Booting, IsNotNeededForAScenePlayedOnItsOwn) {
    TestEngine engine;
    Scenes::Load(QuelborStatics::LobbyScene());
    ASSERT_TRUE(engine.AdvanceUntil(&GameDriver::IsReady));
    EXPECT_FALSE(GameInstance::Exist());
    // Without a GameInstance to provide one, the player sits on the game mode's own object.
    EXPECT_EQ(&Player().Object(), &GameDriver::Mode().Object());
    EXPECT_FALSE(GameInstance::ShowRewardedWithSubstitution(Ui(), {}, "add_lives"));
    EXPECT_THAT(engine.Errors(), testing::IsEmpty());
}

using GameMode = GameTest;

TEST_F(GameMode, CallsEveryFifthLevelHard) {
    Boot();
    std::vector<int> hard;
    // The loop variable is the level in the player's record, which is what IsHard goes by. Levels
    // count from 0, so the fifth and the tenth are 4 and 9.
    for (int& level = Record().level = 0; level < 12; ++level) {
        if (TheGameMode::IsHard()) hard.push_back(level);
    }
    EXPECT_THAT(hard, ElementsAre(4, 9));
}

TEST_F(GameMode, GrantsTheChestAtOnceAndThenShowsIt) {
    Boot();
    GameDriver::Mode().OpenChest();
    // No time has passed yet, so the hat is owned before anything is shown.
    EXPECT_EQ(game->Amount("Hat", "UK"), 1);
    game->Advance(1);
    EXPECT_EQ(Scenes::FindAll<UIRewardItemView>().size(), QuelborConfigs::GetLevelsConfig().chestRewards.size());
}

TEST_F(GameMode, ShowsInterstitialsOnlyAfterTheFirstLevelsAndNotToAPlayerWhoIsFreeOfThem) {
    const auto showsOne = [this](int a_levelsPastFirst, int a_adsFree) {
        Boot({.level = kOrdinaryLevel, .items = {{"ADSFREE", "ADSFREE", a_adsFree}}});
        Record().level = QuelborConfigs::InterStartsAfterLvl() + a_levelsPastFirst;
        // Waiting out the cooldown leaves the level and the ADSFREE item as the only things that
        // differ between the three cases. The banner is expected in all of them.
        game->Advance(Orvane::AdsManager::GetCooldownBetweenInters() + 1);
        EXPECT_NE(game->Find("Banner"), nullptr);
        return GameInstance::TryShowInter(Ui(), {}, "inter");
    };
    EXPECT_FALSE(showsOne(-1, 0));
    EXPECT_TRUE(showsOne(0, 0));
    EXPECT_FALSE(showsOne(0, 1));
}

TEST_F(GameMode, SaysSoWhenThereIsNoRewardedAdvertToShow) {
    Boot();
    game->Advance(2);
    EXPECT_TRUE(GameInstance::ShowRewardedWithSubstitution(Ui(), {}, "add_lives"));
    // Asked again with no time in between, the second call finds no advert, returns false and
    // brings up the toast.
    EXPECT_FALSE(GameInstance::ShowRewardedWithSubstitution(Ui(), {}, "add_lives"));
    game->Advance(0.2);
    EXPECT_EQ(game->TextOf("Toast"), "No video right now. Try again soon!");
}

}  // namespace
}  // namespace Testing
