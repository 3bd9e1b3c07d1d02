/*
 * Drives a level from its start to the win or the time-out by reducing a few flags to two
 * questions: whether play is halted, and whether the level timer runs. The first drop, pauses,
 * windows, freezes, the win and the elapsed timer change their flag or count and then call
 * RefreshHalt or RefreshTimer, which pass the result on to dragging, the time scale and the timer.
 * CustomRoutine subscribes to the drop and timer events before it generates the level, and EndPlay
 * undoes both subscriptions. Merges feed the level generator, which decides when the level is
 * complete.
 */
#include "game/Scripts/Gameplay/MergeGameMode.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/Gameplay/ComboTimer.h"
#include "game/Scripts/Gameplay/DragControl.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/Generation/LevelObject.h"
#include "game/Scripts/Gameplay/Tutorial/TutorialManager.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/User.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"
#include "game/Scripts/UI/UIPanels/UILevelFinishPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "toolkit/Scripts/General/Audio/Audio.h"
#include "toolkit/Scripts/Utils/RateUsController.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;
using OrvaneAnalytics::AnalyticsManager;

namespace {

constexpr float kUsualBoardWidth = 7.65f;
constexpr float kViewPerBoardWidth = 1.125f;
constexpr float kSmallestCameraSize = 4;

constexpr int kSecondsPerStartBoost = 1;
constexpr int kSecondsPerStreakWin = 20;
constexpr float kWinPanelDelay = 1;

}  // namespace

ENGINE_COMPONENT(MergeGameMode);

MergeGameMode* MergeGameMode::Instance() {
    // The cast gives null when there is no mode or when the running one is of another class.
    return dynamic_cast<MergeGameMode*>(Find());
}

Item MergeGameMode::XPItem() const {
    return {TYPE_RESOURCE, UID_XP, comboTimer->XPCounter()};
}

Item MergeGameMode::SpecialItem() const {
    return {TYPE_ITEM, UID_SPECIAL_ITEM, 0};
}

Task<> MergeGameMode::CustomRoutine() {
    m_dragControl->e_onSomethingPut.Subscribe(*this, &MergeGameMode::OnSomethingPut);
    comboTimer->BeginPlay();
    m_gameUI = dynamic_cast<GameUI*>(&GetUI().GetSceneUI());
    m_gameUI->GameTimer().e_onTimerElapsed.Subscribe(*this, &MergeGameMode::OnGameTimerElapsed);

    // SetCameraSize looks for a LevelObject in the scene, so it comes after the level has been
    // generated.
    levelGenerator->GenerateFor(Level());
    SetCameraSize();
    StartTask(ApplyStartBoosts());
    tutorialManager->StartTask(tutorialManager->OnLevelStarted(Level()));
    AnalyticsManager::CustomEvent("level_start", {{"level", Level()}}, true);
    co_return;
}

void MergeGameMode::EndPlay() {
    TheGameMode::EndPlay();
    // m_gameUI is filled in by CustomRoutine, so a mode that ends before that has none to
    // unsubscribe from.
    if (m_dragControl) m_dragControl->e_onSomethingPut.Unsubscribe(*this);
    if (m_gameUI) m_gameUI->GameTimer().e_onTimerElapsed.Unsubscribe(*this);
}

void MergeGameMode::SetCameraSize() {
    const LevelObject* level = Scenes::Find<LevelObject>();
    // Without a LevelObject, or with a customWidth of 0 or less, the usual width applies, and the
    // camera gets 7.65 * 1.125 = 8.60625.
    const float boardWidth = level && level->customWidth > 0 ? level->customWidth : kUsualBoardWidth;
    // Kept through every change of the window's shape, so that no shelf is ever cut off.
    camera->SetWidth(boardWidth * kViewPerBoardWidth, kSmallestCameraSize);
}

Task<> MergeGameMode::ApplyStartBoosts() {
    // Taken at once, so that leaving during the delivery does not carry them into the next level.
    m_startBoosts = std::exchange(GetUser().ChosenStartBoosts, {});
    // The loop below suspends after each boost, so it walks a copy of its own, while m_startBoosts
    // stays filled for StartBoosts().
    const std::vector<std::string> chosen = m_startBoosts;
    // Covers the whole delivery in one call: three boosts are handed out one second apart, so
    // input is off for 3 * 1 = 3 seconds.
    if (!chosen.empty()) m_dragControl->TempDisableInput(static_cast<int>(chosen.size()) * kSecondsPerStartBoost);
    for (const std::string& uid : chosen) {
        boostsController->AddNewBoost(QuelborConfigs::GetBoostData(uid));
        co_await Wait(kSecondsPerStartBoost);
    }
    // The bonus grows with the streak, so three wins in a row add a boost with an amount of 3 * 20
    // = 60. Nothing is added at a streak of 0.
    if (const int streak = GetUser().GetUserData().winStreak; streak > 0) {
        boostsController->AddNewBoost(Item{TYPE_BOOST, Constants::Boosts::MORE_TIME, streak * kSecondsPerStreakWin});
    }
}

void MergeGameMode::ImplementBoost(const Item& a_boostData, float a_delay) {
    // No ball is taken while a boost changes the board, and no longer than the player sees it play: an amount says
    // how strong a boost is, in hits, balls, seconds or a factor, but not how long it plays.
    m_dragControl->LockWhile(StartTask(ApplyBoost(a_boostData, a_delay)));
}

// The boost is taken by value, because this coroutine can outlive the object whose reference
// ImplementBoost was given.
Task<> MergeGameMode::ApplyBoost(Item a_boost, float a_delay) {
    if (a_delay > 0) co_await Wait(a_delay);
    co_await boostsController->Play(a_boost);
}

int MergeGameMode::GetActiveUIDForWand() {
    boostsController->SetMagicWandPickupID(levelGenerator->GetActiveUIDForWand());
    return boostsController->MagicWandPickupID();
}

void MergeGameMode::OnSomethingPut() {
    // The exchange returns the old value, so only the first drop gets through; nothing here sets
    // m_isPlaying back to false.
    if (!std::exchange(m_isPlaying, true)) RefreshTimer();
}

void MergeGameMode::PauseGame(bool a_pause) {
    m_isPaused = a_pause;
    RefreshHalt();
}

void MergeGameMode::HoldForWindow(bool a_hold) {
    // Counted, because windows can overlap: after two holds and one release the count is 1 and
    // play stays halted. The floor of 0 keeps a surplus release from cancelling out the next hold.
    m_windowHolds = std::max(m_windowHolds + (a_hold ? 1 : -1), 0);
    RefreshHalt();
}

void MergeGameMode::SetFrozen(bool a_frozen) {
    m_isFrozen = a_frozen;
    RefreshTimer();
}

void MergeGameMode::AddMoreTime() {
    // The time is added before PauseGame can resume the timer, which might otherwise run out again
    // at once. m_isTimedOut has to be cleared before that call too, since IsHalted reads it.
    m_gameUI->AddMoreTime(QuelborConfigs::GetExtraTimeOnTimesup(), false);
    m_isTimedOut = false;
    PauseGame(false);
}

void MergeGameMode::RefreshHalt() {
    m_dragControl->SetHalted(IsHalted());
    if (m_isPlaying) Time::SetScale(IsHalted() ? 0 : 1);
    // Last, because the timer can run out inside the call that resumes it.
    RefreshTimer();
}

void MergeGameMode::RefreshTimer() {
    const bool runs = m_isPlaying && !IsHalted() && !m_isFrozen && !m_isWinState;
    // The new state is stored before the timer is touched, because StartGameTimer may let the time
    // run out within the call. OnGameTimerElapsed then comes back here through RefreshHalt, finds
    // true stored and pauses the timer; with the old value it would see no change.
    if (std::exchange(m_timerRuns, runs) == runs) return;
    if (runs) {
        m_gameUI->StartGameTimer();
    } else {
        m_gameUI->GameTimer().Pause(true);
    }
}

void MergeGameMode::OnMerge(Shelf* a_shelf, int a_destroyedID) {
    // The generator learns of the destroyed id before it is asked whether the level is complete.
    levelGenerator->EqueueDestroyed(a_destroyedID);
    e_onMergeEvent.Raise(a_shelf);
    Audio::PlaySound(Constants::Sounds::BUBBLE);
    if (!levelGenerator->LevelComplete()) {
        CheckDeadEnd();
    } else if (!m_isWinState && !m_isLeft) {
        // m_isWinState keeps a later merge from starting the win a second time.
        StartTask(LevelWonRoutine());
    }
}

void MergeGameMode::OnLeaveGame() {
    // Set before the base class begins to leave, so that a merge ending during that call already
    // finds it.
    m_isLeft = true;
    TheGameMode::OnLeaveGame();
}

Task<> MergeGameMode::LevelWonRoutine() {
    m_isWinState = true;
    // The last merge can fall in the very frame in which the time runs out, and then the win counts.
    if (std::exchange(m_isTimedOut, false)) m_timeOutRoutine.Stop();
    // Needs both flags as they now stand. The win lifts the hold of open windows and stops the
    // timer for good, and the time scale goes back to 1 unless the level is paused, without which
    // the wait below would not pass.
    RefreshHalt();
    // Comes before the wait, so that the win does not depend on this routine living through the
    // delay.
    GetUser().OnGameWin(XPItem());

    co_await Wait(kWinPanelDelay);
    GetUI().OpenPanel<UILevelFinishPanel>();
    Audio::PlaySound(Constants::Sounds::SHOW_WIN);
    // The controller is an optional field, so a scene may lack it.
    if (GameInstance::Exist() && m_rateUsController && Level() >= QuelborConfigs::InterStartsAfterLvl()) {
        m_rateUsController->ShowRateUs(0, false, 0);
    }
    AnalyticsManager::CustomEvent("level_end", {{"result", "won"}, {"level", Level()}}, true);
}

void MergeGameMode::OnGameTimerElapsed() {
    m_isTimedOut = true;
    RefreshHalt();
    // The handle is kept so that LevelWonRoutine can stop the time-out if the last merge falls in
    // the same frame.
    m_timeOutRoutine = StartTask(OnGameTimeFinished());
}

Task<> MergeGameMode::OnGameTimeFinished() {
    // The loss is reported only after this wait, so a routine stopped while the panel is opening
    // reports none. Without a panel the event is still sent.
    if (auto* panel = co_await GetUI().ShowPanel<UIGameOverPanel>(false)) panel->Show(EGameOverReason::TIMES_UP);
    AnalyticsManager::CustomEvent("level_end", {{"result", "lose"}, {"reason", "time_out"}, {"level", Level()}}, true);
}

void MergeGameMode::ShowHint(bool a_show) {
    if (m_isPlaying && Level() > 0 && !m_isWinState) m_gameUI->ShowHint(a_show);
}

void MergeGameMode::Describe(Fields& a_fields) {
    TheGameMode::Describe(a_fields);
    a_fields.Required("m_dragControl", m_dragControl);
    a_fields.Optional("m_rateUsController", m_rateUsController);
    a_fields.Required("comboTimer", comboTimer);
    a_fields.Required("boostsController", boostsController);
    a_fields.Required("camera", camera);
    a_fields.Required("levelGenerator", levelGenerator);
    a_fields.Required("tutorialManager", tutorialManager);
}

}  // namespace Quelbor
