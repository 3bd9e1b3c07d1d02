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
    void WatchAnyInterstitial() {
        if (game->AdvanceUntil(&IsOpen<Orvane::HouseAdvert>, 0.1)) WatchAdvert("inter");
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
        BoardPlayer{*game}.PlayUntilXP(1);
        ASSERT_TRUE(game->WaitForPanel<Quelbor::UIGameOverPanel>(/*a_limit=*/600));
    }
};

}  // namespace Testing
