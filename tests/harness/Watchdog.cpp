#include "tests/harness/Watchdog.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/Gameplay/DragControl.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"
#include "game/Scripts/UI/UIPanels/UIPausePanel.h"
#include "game/Scripts/UI/UIPanels/UIProfilePanel.h"
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"
#include "game/Scripts/UI/UIPanels/UIShopPanel.h"
#include "tests/harness/GameDriver.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;
using Tavrik::PopupPanel;

namespace {

constexpr double kSecondsPerLook = 0.5;
/// In looks: longer than a window takes to open, or the clock to tick.
constexpr int kMoment = 5;
/// Longer than the boot, an advert, or a run of boosts that each lock the board.
constexpr int kWhile = 25;

bool IsFrozen(const MergeGameMode& a_level) {
    return a_level.boostsController->GetActiveBoosts(Constants::Boosts::FREEZE);
}

/// The pause panel, and the shop and the profile that the level opens, pause it.
bool IsHeldByWindow() {
    return std::ranges::any_of(Scenes::FindAll<PopupPanel>(), [](const PopupPanel* a_window) {
        const bool holds = dynamic_cast<const UIPausePanel*>(a_window) || dynamic_cast<const UIShopPanel*>(a_window) ||
                           dynamic_cast<const UIProfilePanel*>(a_window);
        return holds && !a_window->IsClosing();
    });
}

bool DoesAnyButtonAnswer() {
    // The last are the topmost.
    const std::vector<Button*> buttons = Scenes::FindAll<Button>();
    return std::any_of(buttons.rbegin(), buttons.rend(), [](const Button* a_button) {
        return a_button->AnswersTaps() && GameDriver::Obstacle(*a_button).empty();
    });
}

}  // namespace

Watchdog::Watchdog(TestEngine& a_engine) {
    a_engine.e_onFrameEnded.Subscribe(*this, &Watchdog::Check);
}

void Watchdog::Check() {
    if (MergeGameMode* level = MergeGameMode::Instance(); level && level->IsInitialized()) CheckClock(*level);
    m_sinceLook += Time::Delta(EClock::Real);
    if (m_sinceLook < kSecondsPerLook) return;
    m_sinceLook = 0;
    CheckAnswers();
    CheckWindows();
}

void Watchdog::CheckClock(MergeGameMode& a_level) {
    const UITickingTimer& clock = a_level.GetGameUI().GameTimer();
    const double secondsLeft = clock.Seconds();
    // It may tick in the frame in which a freeze begins or ends, or the level is won.
    const bool staysFrozen = std::exchange(m_wasFrozen, IsFrozen(a_level)) && m_wasFrozen;
    const bool wasWon = std::exchange(m_wasWon, a_level.IsWinState());
    const bool isSameLevel = m_level == &a_level;
    if (isSameLevel && secondsLeft == m_secondsLeft - 1) {
        m_hasTicked = true;
        if (staysFrozen || wasWon || !a_level.IsPlaying() || IsHeldByWindow()) {
            e_onViolation.Raise("the clock runs when it should stand");
        }
    }
    // Time given in the frame of a tick hides that tick, so a running clock that gains time may have ticked.
    if (isSameLevel && secondsLeft > m_secondsLeft && clock.IsTicking()) m_hasTicked = true;
    m_level = a_level;
    m_secondsLeft = secondsLeft;
}

void Watchdog::CheckAnswers() {
    const MergeGameMode* level = MergeGameMode::Instance();
    const bool isBare = GameDriver::IsReady() && !Time::IsSuspended() &&
                        std::ranges::none_of(Scenes::FindAll<PopupPanel>(), &PopupPanel::IsShown);
    const bool isBoardBare = isBare && level;
    const bool takesDrags = isBoardBare && level->GetDragControl().IsOn();
    ExpectWithin(kWhile, takesDrags || DoesAnyButtonAnswer(), "nothing answers a finger");
    ExpectWithin(kWhile, !isBoardBare || takesDrags, "the board stays locked with no window over it");
    ExpectWithin(kMoment, !isBare || Time::Scale() > 0, "time stands still with no window open");
    const bool offersNextLevel =
        level && level->IsWinState() && GameDriver::FindWithinReach("UIStartGamePanel/StartButton");
    // Both buttons stand in the same window.
    ExpectWithin(1, !offersNextLevel || GameDriver::FindWithinReach("UIStartGamePanel/LobbyButton"),
                 "a won level has no way to the lobby that costs nothing");
    ExpectWithin(kMoment, !isBoardBare || !level->IsWinState(), "a won level has no window");
    const bool clockIsDue =
        isBoardBare && level->IsPlaying() && !level->IsWinState() && level->Level() > 0 && !IsFrozen(*level);
    ExpectWithin(kMoment, std::exchange(m_hasTicked, false) || !clockIsDue, "the clock stands when it should run");
}

void Watchdog::CheckWindows() {
    std::map<std::string_view, int> copies;
    for (const PopupPanel* window : Scenes::FindAll<PopupPanel>()) {
        // Each reward has a window of its own.
        if (window->IsClosing() || dynamic_cast<const UIRewardPanel*>(window)) continue;
        // A shop may stand below the time-out's window, which leads to a shop of its own.
        if (dynamic_cast<const UIGameOverPanel*>(window)) copies.erase(TypeName<UIShopPanel>());
        const std::string& name = window->Object().Name();
        if (++copies[name] == 2) e_onViolation.Raise(fmt::format("{} is open twice", name));
    }
}

void Watchdog::ExpectWithin(int a_looks, bool a_holds, std::string_view a_otherwise) {
    int& failed = m_failedLooks[a_otherwise];
    failed = a_holds ? 0 : failed + 1;
    if (failed == a_looks) e_onViolation.Raise(a_otherwise);
}

}  // namespace Testing
