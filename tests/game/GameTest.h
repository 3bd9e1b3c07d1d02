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
    void Launch(const GameOptions& a_options = {});
    /// In the lobby, or for a new player in the first level.
    void Boot(const GameOptions& a_options = {.level = kOrdinaryLevel});
    void BootIntoLevel(const GameOptions& a_options = {.level = kOrdinaryLevel});
    /// Drops a ball beside the board, which starts the clock and changes nothing else.
    void StartPlaying();

    /// Three taps on the same spot, the last two on whatever is there by then.
    void TapImpatiently(std::string_view a_name);
    /// Sits through the advert that is on the screen, which must be for that placement, and closes an interstitial.
    void WatchAdvert(const std::string& a_placement);
    void SkipAdvert();

    std::vector<std::string> TakeErrors() { return std::exchange(game->Errors(), {}); }

    template <class T>
    static bool IsOpen() {
        return Engine::Scenes::Find<T>() != nullptr;
    }

    static bool IsInLevel() { return Quelbor::MergeGameMode::Instance() != nullptr; }
    static Quelbor::MergeGameMode& Mode() { return *Quelbor::MergeGameMode::Instance(); }
    static Quelbor::UI& Ui() { return GameDriver::Mode().GetUI(); }
    static Quelbor::User& Player() { return GameDriver::Player(); }
    static Quelbor::UserData& Record() { return Player().GetUserData(); }
    static int Owned(std::string_view a_resource) { return Player().ResourceAmount(a_resource); }
    static int Stock(std::string_view a_boost) { return GameDriver::Amount("Boost", a_boost); }

    std::optional<GameDriver> game;

private:
    void Quit();
    [[noreturn]] void GiveUp();
};

}  // namespace Testing
