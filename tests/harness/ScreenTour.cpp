/*
 * Boots the game anew for each leg, with a player made to suit, and walks it by taps and a few
 * direct calls to the states worth seeing. Run lists the legs; Leg puts a game into m_game,
 * invokes the walk and keeps the errors. A walk reaches the visitor through Stop, which lets time
 * pass, builds a name from m_leg and hands over the running game. The steps of a walk build on one
 * another, so their order matters.
 */
#include "tests/harness/ScreenTour.h"

#include "engine/platform/Screen.h"
#include "game/Scripts/Configs/LevelsConfig.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"
#include "game/Scripts/UI/UIPanels/UIUnableToClear.h"
#include "tests/harness/BoardPlayer.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;
using namespace Quelbor::Constants::Inventory;
using Tavrik::Item;

namespace {

constexpr int kLevelBeforeStreaks = 3;
constexpr int kChainedLevel = 10;
constexpr int kBoxedLevel = 11;
constexpr int kPlainLevel = 12;
constexpr int kHardLevel = 14;
constexpr int kWinsBeforeChest = 14;
constexpr double kAdvertSeconds = 6;

/// Some way into the game, with a little of everything but wands and double stars.
GameOptions Regular(int a_level, const std::vector<Item>& a_changes = {}) {
    std::vector<Item> items{{TYPE_RESOURCE, UID_SOFT, 2560},
                            {TYPE_RESOURCE, UID_HARD, 35},
                            {TYPE_RESOURCE, UID_XP, 4370},
                            {TYPE_RESOURCE, UID_LIFE, 3},
                            {TYPE_RESOURCE, CHEST_PROGRESS, 8},
                            {TYPE_PIC, "JP", 1},
                            {TYPE_BOOST, Constants::Boosts::HAMMER, 3},
                            {TYPE_BOOST, Constants::Boosts::SHUFFLE, 12},
                            {TYPE_BOOST, Constants::Boosts::FREEZE, 2},
                            {TYPE_BOOST, Constants::Boosts::START_HAMMER, 2},
                            {TYPE_BOOST, Constants::Boosts::MORE_TIME, 1}};
    // The changes go behind the regular items and do not replace them in the list: the leg without
    // lives passes 3 lives first and 0 after them.
    items.insert(items.end(), a_changes.begin(), a_changes.end());
    return {.level = a_level, .items = items, .editRecord = [](UserData& o_record) { o_record.winStreak = 2; }};
}

/// The configuration can only be read while a game runs.
std::pair<std::vector<Item>, int> TutorialItemsAndTemplateCount() {
    // This game lives only for the length of the call. The items are copied into the result before
    // it ends, and it is gone before the first leg boots its own.
    const GameDriver game;
    const LevelsConfig& config = QuelborConfigs::GetLevelsConfig();
    return {config.tutorialItems, static_cast<int>(config.tutorialPrefabs.size() + config.otherPrefabs.size())};
}

// Nothing in the game looks for a dead end, so no touch leads to these two.
Task<> ShowDeadEndOffer() {
    if (auto* panel = co_await GameDriver::Mode().GetUI().ShowPanel<UIGameOverPanel>(false)) {
        panel->Show(EGameOverReason::DEADEND);
    }
}

Task<> ShowDeadEndHint() {
    if (auto* panel = co_await GameDriver::Mode().GetUI().ShowPanel<UIUnableToClear>(false)) {
        panel->Show(*GameDriver::Player().GetItems(TYPE_BOOST));
    }
}

}  // namespace

std::vector<std::string> ScreenTour::Run(const TourOptions& a_options, const Visitor& a_visitor) {
    const auto [tutorialItems, templateCount] = TutorialItemsAndTemplateCount();
    ScreenTour tour{a_options, a_visitor};

    tour.Leg("boot", {}, &ScreenTour::Boot);
    tour.Leg("consent", Regular(kPlainLevel), &ScreenTour::Consent);
    tour.Leg("tutorial", {}, &ScreenTour::Tutorial);
    // The index of a tutorial item is the level it belongs to. An amount above 0 makes a gift leg,
    // an id without an amount a lesson leg, and an entry with neither makes none.
    for (int level = 0; level < std::ssize(tutorialItems); ++level) {
        const Item& boost = tutorialItems[level];
        if (boost.amount > 0) {
            tour.Leg("gift-" + boost.id, {.level = level}, &ScreenTour::Gift);
        } else if (!boost.id.empty()) {
            tour.Leg("lesson-" + boost.id, {.level = level}, &ScreenTour::FirstSight);
        }
    }
    tour.Leg("lobby", Regular(kBoxedLevel), &ScreenTour::Lobby);
    tour.Leg("toast", Regular(kBoxedLevel), &ScreenTour::Toasts);
    tour.Leg("shop", Regular(kBoxedLevel), &ScreenTour::Shop);
    tour.Leg("start", Regular(kBoxedLevel), &ScreenTour::Start);
    tour.Leg("hard", Regular(kHardLevel), &ScreenTour::HardLevel);
    tour.Leg("lives", Regular(kBoxedLevel, {{TYPE_RESOURCE, UID_LIFE, 0}}), &ScreenTour::NoLives);
    tour.Leg("endless", {.level = kLevelBeforeStreaks}, &ScreenTour::EndlessLives);
    tour.Leg("level", Regular(kChainedLevel), &ScreenTour::Level);
    tour.Leg("deadend", Regular(kPlainLevel), &ScreenTour::DeadEnd);
    tour.Leg("timeout", Regular(kBoxedLevel), &ScreenTour::TimeOut);
    tour.Leg("won", Regular(kPlainLevel, {{TYPE_RESOURCE, CHEST_PROGRESS, kWinsBeforeChest}}), &ScreenTour::Win);
    // The two digits matter to the filter: "board-1" picks level 10 but not level 1, whose name is
    // "board-01".
    for (int level = 0; a_options.levels && level < templateCount; ++level) {
        tour.Leg(fmt::format("board-{:02}", level), {.level = level}, &ScreenTour::Board);
    }
    return tour.m_errors;
}

void ScreenTour::Leg(std::string a_name, GameOptions a_player, Walk a_walk) {
    // The second test lets a leg run when the filter names one of its stops: "shop-reward" begins
    // with "shop-". The dash keeps a filter such as "levels" from running the leg "level". An
    // empty filter lets every leg through.
    if (!a_name.starts_with(m_options.only) && !m_options.only.starts_with(a_name + "-")) return;
    m_leg = std::move(a_name);
    a_player.device = m_options.device;
    m_game.emplace(a_player);
    std::invoke(a_walk, *this);
    // The errors belong to the game, so they are copied out, marked with the leg, before the reset
    // ends it and the next leg boots another.
    for (const std::string& error : m_game->Errors()) m_errors.push_back(fmt::format("{}: {}", m_leg, error));
    m_game.reset();
}

void ScreenTour::Stop(std::string_view a_name, double a_secondsToRest) {
    // Time passes even when the filter drops the stop, so that the steps after it find the game as
    // they would on a full tour.
    m_game->Advance(a_secondsToRest);
    const std::string name = a_name.empty() ? m_leg : fmt::format("{}-{}", m_leg, a_name);
    if (name.starts_with(m_options.only)) m_visitor(name, *m_game);
}

void ScreenTour::Tap(std::string_view a_button) {
    m_game->TapWhenReady(a_button);
}

void ScreenTour::ScrollDown() {
    const Vec2 from = Screen::Size() * Vec2{0.5f, 0.28f};
    const Vec2 to = Screen::Size() * Vec2{0.5f, 0.78f};
    m_game->Press(from);
    m_game->MoveTo(glm::mix(from, to, 0.1f));
    m_game->MoveTo(to);
    m_game->Advance(0.5);  // A finger that rests before it lifts does not fling the list.
    m_game->Release(to);
}

void ScreenTour::Boot() {
    Stop({}, 0.5);
}

void ScreenTour::Consent() {
    // The leg has already booted the game, so the region is changed first and a second launch
    // starts with it.
    m_game->MoveToConsentRegion();
    m_game->Relaunch();
    Stop("form");
    Tap("Accept");
    Tap("SettingsButton");
    Stop("settings");
}

void ScreenTour::Tutorial() {
    m_game->EnterLevel();
    m_game->AdvanceUntil([] { return GameDriver::Find("Hand"); });
    Stop("hand", 0.7);
}

void ScreenTour::FirstSight() {
    m_game->EnterLevel();
    Stop({}, 1.5);
}

void ScreenTour::Gift() {
    FirstSight();
    Tap("OkButton");
    Stop("given", 1.5);
}

void ScreenTour::Lobby() {
    m_game->WaitUntilReady();
    Stop("home");
    Tap("SettingsButton");
    Stop("settings");
    Tap("CloseButton");
    Tap("ProfileButton");
    Stop("profile");
    Tap("CloseButton");
    Tap("LeaderboardButton");
    Stop("ranking", 1.5);
    ScrollDown();
    Stop("ranking-scrolled", 0.5);
    Tap("TeamButton");
    Stop("locked-tab", 0.5);
}

void ScreenTour::Toasts() {
    m_game->WaitUntilReady();
    QuelborStatics::ShowUIPopupMessage(Constants::SIDS::NO_ADS_AVAILABLE);
    Stop("no-advert", 0.5);
    m_game->EnterLevel();
    QuelborStatics::ShowUIPopupMessage("SID_CANT_PUT_IN_BOX");
    Stop("box", 0.5);
}

void ScreenTour::Shop() {
    m_game->WaitUntilReady();
    Tap("ShopButton");
    Stop("top");
    Tap("HARD_3/BuyButton");
    Stop("too-dear", 0.5);
    Tap("HARD_1/AdButton");
    Stop("advert", 2);
    // The stop before took 2 seconds, so about 8 have gone by since the tap when the reward is
    // due.
    Stop("reward", kAdvertSeconds);
    Tap("Rewards/CloseButton");
    m_game->Advance(1);
    ScrollDown();
    Stop("middle", 0.5);
    ScrollDown();
    Stop("end");
}

void ScreenTour::Start() {
    m_game->WaitUntilReady();
    Tap("PlayButton");
    Tap("StartHammerToggle");
    Stop();
    // The regular player owns start hammers but no XP boost, so this toggle leads to buying one,
    // unlike the first.
    Tap("XPBoostToggle");
    Stop("buy-boost");
}

void ScreenTour::HardLevel() {
    m_game->WaitUntilReady();
    Stop("home");
    Tap("PlayButton");
    Stop("start");
    Tap("StartButton");
    // Readiness alone could still be the lobby's, so the level has to exist as well.
    m_game->AdvanceUntil([] { return MergeGameMode::Instance() && GameDriver::IsReady(); });
    Stop("level", 4);
}

void ScreenTour::NoLives() {
    m_game->WaitUntilReady();
    Stop("counting");
    Tap("PlayButton");
    Stop("none");
}

void ScreenTour::EndlessLives() {
    constexpr int kSeconds = 900;
    m_game->WaitUntilReady();
    Stop("before");
    // The amount is a time in seconds here, 15 minutes. It is added after the first stop, so that
    // the lobby is seen both without and with it.
    GameDriver::Player().AddItem(Item{TYPE_BOOST, UID_LIFE_INF, kSeconds});
    Stop("home");
    Tap("PlayButton");
    Stop("start");
}

void ScreenTour::Level() {
    m_game->EnterLevel();
    Stop("display", 4);
    BoardPlayer{*m_game}.PlayUntilXP(3);
    Stop("merge", 0.25);
    m_game->AdvanceUntil([] { return GameDriver::Find("Hint"); }, /*a_limit=*/20);
    Stop("hint", 0.3);
    BoardPlayer{*m_game}.PlayUntilXP(7);
    Tap("FreezeButton");
    Stop("freeze", 2);
    // The regular player has no wands, so this button leads to the shop, which is closed again
    // before the pause button is tapped.
    Tap("WandButton");
    Stop("shop");
    Tap("CloseButton");
    Tap("PauseButton");
    Stop("pause");
    Tap("QuitButton");
    Stop("leave");
}

void ScreenTour::DeadEnd() {
    m_game->EnterLevel();
    m_game->Advance(2);
    GameDriver::Mode().StartTask(ShowDeadEndHint());
    Stop("hint");
    Tap("ContinueButton");
    GameDriver::Mode().StartTask(ShowDeadEndOffer());
    Stop("offer");
}

void ScreenTour::TimeOut() {
    m_game->EnterLevel();
    BoardPlayer{*m_game}.PlayUntilXP(3);
    // Sitting out the level's minutes would take most of the tour's time.
    MergeGameMode::Instance()->GetGameUI().GameTimer().ShowTimeAtStart(1, true);
    // The timer now starts from 1 second, so 3.5 seconds carry the level past its end and leave
    // time for the offer to open.
    Stop("offer", 3.5);
    Tap("CloseButton");
    Stop("losses");
}

void ScreenTour::Win() {
    m_game->EnterLevel();
    BoardPlayer{*m_game}.PlayLevel();
    // The windows after a win come one after another: rating, chest, rewards, claim, advert. A tap
    // on the wrong one would break the chain, hence the waits in between.
    m_game->AdvanceUntil([] { return GameDriver::Find("NoButton"); });
    Stop("rating", 0.6);
    Tap("NoButton");
    Stop("chest", 0.5);
    m_game->WaitForPanel<UIRewardPanel>();
    Stop("chest-rewards");
    Tap("Rewards/CloseButton");
    Stop("claim");
    Tap("ClaimButton");
    Stop("advert");
}

void ScreenTour::Board() {
    m_game->EnterLevel();
    m_game->Advance(1);
    for (const char* button : {"OkButton", "TryButton"}) {
        // A level may open with a window of its own or with none. Tap waits for its button, so it
        // is called only for one that is there.
        if (GameDriver::Find(button)) Tap(button);
    }
    Stop({}, 3);
}

}  // namespace Testing
