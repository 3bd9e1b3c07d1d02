#pragma once

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"
#include "game/Scripts/UI/UIPanels/UILevelFinishPanel.h"
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"
#include "services/ads/house/HouseAdvert.h"
#include "tests/game/GameTest.h"
#include "tests/harness/BoardPlayer.h"

namespace Testing {

/// The steps that lead to and through the panels around a level, all by touches.
class LevelPanelTest : public GameTest {
protected:
    template <class T>
    static bool IsOpen() {
        return Engine::Scenes::Find<T>() != nullptr;
    }

    static Quelbor::MergeGameMode& Level() { return *Quelbor::MergeGameMode::Instance(); }
    static bool IsInLevel() { return Quelbor::MergeGameMode::Instance() != nullptr; }
    static int Owned(std::string_view a_resource) { return Player().ResourceAmount(a_resource); }
    static int Stock(std::string_view a_boost) { return GameDriver::Amount("Boost", a_boost); }

    /// Three taps on the same spot, the last two on whatever is there by then.
    void TapImpatiently(std::string_view a_name) {
        game->AdvanceUntil(
            [a_name] { return GameDriver::Find(a_name) && GameDriver::Obstacle(*GameDriver::Find(a_name)).empty(); });
        ASSERT_TRUE(GameDriver::Find(a_name)) << a_name;
        const Engine::Vec2 spot = GameDriver::ToScreen(*GameDriver::Find(a_name));
        game->Tap(a_name);
        game->Tap(spot);
        game->Advance(0.1);
        game->Tap(spot);
    }

    /// Sits through the advert that is on the screen, and closes an interstitial when its time is up.
    void WatchAdvert() {
        ASSERT_TRUE(game->AdvanceUntil(&IsOpen<Orvane::HouseAdvert>, 1));
        game->AdvanceUntil([] { return !GameDriver::Find("Countdown"); });
        if (IsOpen<Orvane::HouseAdvert>()) game->Tap("AdClose");
    }

    void SkipAdvert() {
        ASSERT_TRUE(game->TapWhenReady("AdClose"));
        game->Advance(1);
    }

    void WatchAnyInterstitial() {
        if (game->AdvanceUntil(&IsOpen<Orvane::HouseAdvert>, 0.1)) WatchAdvert();
    }

    void OpenStartPanel() {
        game->TapWhenReady("PlayButton");
        ASSERT_TRUE(game->WaitForPanel<Quelbor::UIStartGamePanel>());
    }

    void WaitForScene() {
        game->Step();
        ASSERT_TRUE(game->WaitUntilReady());
    }

    /// Ends when the entrance of the level-won panel does.
    void Win() {
        ASSERT_EQ(BoardPlayer{*game}.PlayLevel(), BoardPlayer::EOutcome::Won);
        ASSERT_TRUE(game->WaitForPanel<Quelbor::UILevelFinishPanel>());
    }

    /// Plays until the first merge, and then lets the clock run down.
    void RunOutOfTime() {
        BoardPlayer player{*game};
        for (int tries = 0; tries < 1000 && Level().XPItem().amount == 0; ++tries) player.Act();
        ASSERT_TRUE(game->WaitForPanel<Quelbor::UIGameOverPanel>(/*a_limit=*/600));
    }
};

}  // namespace Testing
