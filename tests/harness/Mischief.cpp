#include "tests/harness/Mischief.h"

#include <array>
#include <memory>

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/GameUI/UIBoostView.h"
#include "tests/harness/Board.h"
#include "tests/support/ScriptedMediation.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;
using namespace Quelbor::Constants::Boosts;
using namespace Quelbor::Constants::Inventory;
using Orvane::AdError;

namespace {

constexpr std::array kBoosts{HAMMER, WAND, SHUFFLE, FREEZE, START_HAMMER, MORE_TIME, XP_BOOST};
/// From a fast screen to a stall that is longer than the engine lets a frame be.
constexpr std::array kFrameTimes{0.0, 0.001, 1.0 / 144, kFrame, kFrame, kFrame, kFrame, 0.033, 0.05, 0.1, 0.1, 0.6};
constexpr std::array kWaits{0.0, 0.02, 0.05, 0.1, 0.2, 0.4, 1.0};
constexpr std::array kAbsences{0.0, 0.4, 7.0, 100.0, 700.0};
constexpr std::array kDisplayErrors{1, AdError::kAlreadyShowing, AdError::kActivitiesNotKept};
constexpr int kWinsPerChest = 15;

/// A turn is a move, a tap or a glance. Windows take few turns, so they get more of the mischief.
constexpr int kTurnsPerActOnBoard = 12;
constexpr int kTurnsPerActElsewhere = 2;

void InstallFailingAdverts(const std::shared_ptr<Dice>& a_dice) {
    ScriptedMediation& adverts = ScriptedMediation::Install();
    adverts.hasSpare = a_dice->OneIn(2);
    adverts.loadFails = [a_dice](auto) { return a_dice->OneIn(3); };
    adverts.displayError = [a_dice](auto) {
        return a_dice->OneIn(3) ? std::optional{a_dice->AnyOf(kDisplayErrors)} : std::nullopt;
    };
}

/// Where the buttons are that a finger can reach, and some that it cannot reach yet or any more.
std::vector<Vec2> ButtonPoints(Dice& a_dice) {
    constexpr int kCoveredPerChosen = 8;
    std::vector<Vec2> points;
    for (const Button* button : Scenes::FindAll<Button>()) {
        const Vec2 point = GameDriver::ToScreen(*button);
        if (!Rect{Vec2{0}, Screen::Size()}.Contains(point)) continue;
        if (a_dice.OneIn(kCoveredPerChosen) || PointerRouter::HitAt(point) == &button->Object())
            points.push_back(point);
    }
    return points;
}

}  // namespace

GameOptions Mischief::Unsettle(GameOptions a_options) {
    const auto dice = std::make_shared<Dice>(a_options.seed);
    a_options.items = {{TYPE_RESOURCE, UID_SOFT, dice->AnyOf(std::array{0, 2'000, 50'000})},
                       {TYPE_RESOURCE, UID_HARD, dice->AnyOf(std::array{0, 40, 1'000})},
                       {TYPE_RESOURCE, UID_LIFE, dice->AnyOf(std::array{0, 1, 5})},
                       {TYPE_RESOURCE, CHEST_PROGRESS, dice->Below(kWinsPerChest)}};
    const int stock = dice->AnyOf(std::array{0, 3, 50});
    for (const char* boost : kBoosts) a_options.items.push_back({TYPE_BOOST, boost, stock});
    a_options.beforeBoot = [dice] { InstallFailingAdverts(dice); };
    return a_options;
}

Mischief::Mischief(GameDriver& a_game, Ledger& a_ledger, std::uint64_t a_seed)
    : m_game(a_game), m_ledger(a_ledger), m_dice(a_seed) {
    m_game.frameTime = [dice = Dice{~a_seed}]() mutable { return dice.AnyOf(kFrameTimes); };
}

void Mischief::Interfere() {
    if (!m_dice.OneIn(Board::IsOpen() ? kTurnsPerActOnBoard : kTurnsPerActElsewhere)) return;
    do {
        DoAnything();
    } while (m_dice.OneIn(2));
}

double Mischief::AnyWait() {
    return m_dice.AnyOf(kWaits);
}

void Mischief::DoAnything() {
    struct Act {
        void (Mischief::*run)();
        int shareOnBoard;
        int shareElsewhere;
    };
    // In hundredths.
    constexpr std::array<Act, 12> kActs{{{&Mischief::TapWildly, 7, 56},
                                         {&Mischief::Scroll, 0, 6},
                                         {&Mischief::TapBoosts, 10, 1},
                                         {&Mischief::GiveBoost, 14, 2},
                                         {&Mischief::OpenWindowOverLevel, 5, 3},
                                         {&Mischief::GoHome, 0, 3},
                                         {&Mischief::DragAnywhere, 28, 8},
                                         {&Mischief::HoldThroughTrouble, 14, 3},
                                         {&Mischief::RunClockDown, 4, 1},
                                         {&Mischief::LoseFocus, 5, 4},
                                         {&Mischief::Restart, 1, 1},
                                         {&Mischief::Wait, 12, 12}}};
    const auto share = Board::IsOpen() ? &Act::shareOnBoard : &Act::shareElsewhere;
    int draw = m_dice.Below(100);
    for (const Act& act : kActs) {
        draw -= act.*share;
        if (draw < 0) return (this->*act.run)();
    }
}

// It does not look again between the buttons, so the later taps fall into whatever the first has begun.
void Mischief::TapWildly() {
    const std::vector<Vec2> points = ButtonPoints(m_dice);
    if (points.empty()) return m_game.Tap(AnyPoint());
    do {
        TapRepeatedly(m_dice.AnyOf(points));
    } while (m_dice.OneIn(2));
}

void Mischief::TapBoosts() {
    const std::vector<UIBoostView*> buttons = Scenes::FindAll<UIBoostView>();
    if (!buttons.empty()) TapRepeatedly(GameDriver::ToScreen(*m_dice.AnyOf(buttons)));
}

// As the start of a level and the tutorial do, which need no finger for it.
void Mischief::GiveBoost() {
    if (!GameDriver::IsReady() || !MergeGameMode::Instance()) return;
    const char* boost = m_dice.AnyOf(kBoosts);
    m_ledger.Owe(boost);
    MergeGameMode::Instance()->ImplementBoost(*QuelborConfigs::GetBoostData(boost), 0);
    // A hammer may win the level at once, and the game may quit before another frame.
    m_ledger.Check();
}

void Mischief::OpenWindowOverLevel() {
    constexpr int kLongestStay = 5;
    std::vector<const SceneObject*> openers;
    for (const char* name : {"PauseButton", "ProfileButton"}) {
        if (const SceneObject* button = GameDriver::Find(name)) openers.push_back(button);
    }
    for (const UIBoostView* boost : Scenes::FindAll<UIBoostView>()) {
        if (boost->BoostData() && !boost->CanUse()) openers.push_back(&boost->Object());
    }
    if (openers.empty()) return;
    TapRepeatedly(GameDriver::ToScreen(*m_dice.AnyOf(openers)));
    // Long enough for a clock that runs behind the window to tick.
    m_game.Advance(m_dice.Below(kLongestStay));
}

void Mischief::GoHome() {
    if (const SceneObject* button = GameDriver::Find("LobbyButton")) TapRepeatedly(GameDriver::ToScreen(*button));
}

void Mischief::DragAnywhere() {
    m_game.Press(AnySlot());
    const Vec2 end = m_dice.OneIn(3) ? AnyPoint() : AnySlot();
    if (m_dice.OneIn(2)) m_game.MoveTo(end);
    m_game.Release(end);
}

void Mischief::Scroll() {
    constexpr std::array kNotches{-40.0f, -10.0f, -3.0f, 10.0f};
    m_game.Platform().Push(WheelEvent{m_dice.AnyOf(kNotches), Vec2{Screen::Size()} / 2.0f});
    Wait();
    TapWildly();
}

void Mischief::HoldThroughTrouble() {
    constexpr std::array kTroubles{&Mischief::GiveBoost, &Mischief::GiveBoost, &Mischief::LoseFocus, &Mischief::Wait};
    const Vec2 finger = Hold(/*a_button=*/!Board::IsOpen());
    (this->*m_dice.AnyOf(kTroubles))();
    do {
        Wait();
    } while (m_dice.OneIn(2));
    m_game.Release(finger);
}

// Waiting it out would always time out a board at rest. This way the end falls into a drag, a merge or a tap.
void Mischief::RunClockDown() {
    constexpr int kLastSeconds = 3;
    if (!Board::IsOpen()) return;
    const Ref<MergeGameMode> level = MergeGameMode::Instance();
    UITickingTimer& clock = level->GetGameUI().GameTimer();
    if (clock.Seconds() > kLastSeconds) clock.ShowTimeAtStart(m_dice.Below(kLastSeconds), false);
    if (m_dice.OneIn(3)) return;
    // The finger lifts in the one frame between the time-out and its window.
    const Vec2 finger = Hold(/*a_button=*/!m_dice.OneIn(4));
    m_game.AdvanceUntil([&] { return !level || level->IsTimedOut(); }, kLastSeconds);
    m_game.Release(finger);
}

void Mischief::LoseFocus() {
    m_game.StayAway(m_dice.AnyOf(kAbsences));
}

void Mischief::Restart() {
    if (m_dice.OneIn(2)) m_game.SetFocus(false);
    m_game.Restart(m_dice.AnyOf(kAbsences));
    m_game.Step();
}

void Mischief::Wait() {
    m_game.Advance(AnyWait());
}

void Mischief::TapRepeatedly(Vec2 a_point) {
    for (int taps = 1 + m_dice.Below(3); taps > 0; --taps) {
        m_game.Tap(a_point);
        while (m_dice.OneIn(3)) m_game.Step();
    }
}

Vec2 Mischief::Hold(bool a_button) {
    const std::vector<Vec2> buttons = a_button ? ButtonPoints(m_dice) : std::vector<Vec2>{};
    Vec2 finger = buttons.empty() ? AnySlot() : m_dice.AnyOf(buttons);
    m_game.Press(finger);
    if (buttons.empty()) m_game.MoveTo(finger = AnySlot());
    return finger;
}

Vec2 Mischief::AnyPoint() {
    return {m_dice.Below(Screen::Size().x), m_dice.Below(Screen::Size().y)};
}

Vec2 Mischief::AnySlot() {
    if (Board::Shelves().empty()) return AnyPoint();
    const Ref<Shelf> shelf = m_dice.AnyOf(Board::Shelves());
    return Board::ScreenPoint({shelf, m_dice.Below(shelf->ActivePickups().size())});
}

}  // namespace Testing
