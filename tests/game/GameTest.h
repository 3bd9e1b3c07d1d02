#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UI.h"
#include "tests/harness/GameDriver.h"

namespace Testing {

/// A level after the tutorial that is not hard.
inline constexpr int kOrdinaryLevel = 10;

inline Tavrik::Item Resource(std::string a_id, int a_amount) {
    return {"Resource", std::move(a_id), a_amount};
}

inline Tavrik::Item Boost(std::string a_id, int a_amount) {
    return {"Boost", std::move(a_id), a_amount};
}

/// Runs one game at a time, and fails the test for any error that it logs and the test does not take.
class GameTest : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Stands in the boot scene.
    void Launch(const GameOptions& a_options = {}) {
        Quit();
        game.emplace(a_options);
    }

    /// In the lobby, or for a new player in the first level.
    void Boot(const GameOptions& a_options = {.level = kOrdinaryLevel}) {
        Launch(a_options);
        if (!game->WaitUntilReady()) GiveUp();
    }

    void BootIntoLevel(const GameOptions& a_options = {.level = kOrdinaryLevel}) {
        Launch(a_options);
        if (!game->EnterLevel()) GiveUp();
    }

    /// Drops a ball beside the board, which starts the clock and changes nothing else.
    void StartPlaying() {
        for (const auto* ball : Engine::Scenes::FindAll<Quelbor::Pickup>()) {
            if (Quelbor::MergeGameMode::Instance()->IsPlaying()) return;
            game->Drag(Quelbor::QuelborStatics::Center(*ball), GameDriver::Find("Header")->Position());
        }
    }

    std::vector<std::string> TakeErrors() { return std::exchange(game->Errors(), {}); }

    static Quelbor::User& Player() { return GameDriver::Player(); }
    static Quelbor::UserData& Record() { return Player().GetUserData(); }
    static Quelbor::UI& Ui() { return GameDriver::Mode().GetUI(); }

    std::optional<GameDriver> game;

private:
    void Quit() {
        if (game) EXPECT_THAT(game->Errors(), testing::IsEmpty());
        game.reset();
    }

    [[noreturn]] void GiveUp() {
        Engine::Log::Fatal("The game does not start: " + testing::PrintToString(game->Errors()));
    }
};

}  // namespace Testing
