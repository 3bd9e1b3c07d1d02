/*
 * Starts and stops the game for each test and plays the longer gestures that tests share. Launch,
 * Boot and BootIntoLevel differ in how far they wait, and all pass through Quit, so a test that
 * starts several games has the log of each one checked.
 */
#include "tests/game/GameTest.h"

#include "services/ads/AdsManager.h"
#include "services/ads/house/HouseAdvert.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

void GameTest::Launch(const GameOptions& a_options) {
    Quit();
    game.emplace(a_options);
}

void GameTest::Boot(const GameOptions& a_options) {
    Launch(a_options);
    if (!game->WaitUntilReady()) GiveUp();
}

void GameTest::BootIntoLevel(const GameOptions& a_options) {
    Launch(a_options);
    if (!game->EnterLevel()) GiveUp();
}

void GameTest::StartPlaying() {
    // Not every ball can be taken, so one after another is tried until the clock runs.
    for (const Pickup* ball : Scenes::FindAll<Pickup>()) {
        if (Mode().IsPlaying()) return;
        game->Drag(QuelborStatics::Center(*ball), game->Find("Header")->Position());
    }
}

void GameTest::TapImpatiently(std::string_view a_name) {
    ASSERT_TRUE(game->AdvanceUntil([a_name] { return GameDriver::FindWithinReach(a_name); })) << a_name;
    // The spot is worked out once, since the first tap may remove the object.
    const Vec2 spot = game->ToScreen(*game->Find(a_name));
    game->Tap(spot);
    game->Tap(spot);
    game->Advance(0.1);
    game->Tap(spot);
}

void GameTest::WatchAdvert(const std::string& a_placement) {
    ASSERT_TRUE(game->AdvanceUntil(&IsOpen<Orvane::HouseAdvert>, 1));
    const Tracked listener;
    std::vector<std::string> watched;
    Orvane::AdsManager::Instance().e_onAdShown.Subscribe(
        listener, [&](const Orvane::AdInfo& a_advert) { watched.push_back(a_advert.Placement); });

    game->AdvanceUntil([] { return !GameDriver::Find("Countdown"); });
    // An advert that has closed itself after the countdown needs no tap.
    if (IsOpen<Orvane::HouseAdvert>()) game->Tap("AdClose");
    game->AdvanceUntil([&] { return !watched.empty(); }, 1);
    EXPECT_THAT(watched, testing::Contains(a_placement));
}

void GameTest::SkipAdvert() {
    ASSERT_TRUE(game->TapWhenReady("AdClose"));
    game->Advance(1);
}

void GameTest::Quit() {
    // An expectation rather than an assertion, so the game is destroyed even when errors are
    // found.
    if (game) EXPECT_THAT(game->Errors(), testing::IsEmpty());
    game.reset();
}

void GameTest::GiveUp() {
    Log::Fatal("The game does not start: " + testing::PrintToString(game->Errors()));
}

}  // namespace Testing
