/*
 * Keeps a countdown to the next life and turns elapsed seconds into lives. A tick counts off one
 * second, while a start or a return from the background counts off the whole absence; both go
 * through CountOff, so a partial wait carries over. A change in the user's lives starts the
 * countdown, and reaching the maximum stops it. BeginPlay has to come first, since the rest relies
 * on the user and the infinite lives timer that it sets up.
 */
#include "game/Scripts/General/HealthManager.h"

#include <algorithm>

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/TheGameMode.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

namespace {

// Below zero, so that StartTimer takes it as no countdown and puts in a full period.
constexpr double kStopped = -1;

Item Lives(int a_amount) {
    return {TYPE_RESOURCE, UID_LIFE, a_amount};
}

}  // namespace

ENGINE_COMPONENT(HealthManager);

void HealthManager::BeginPlay() {
    if (m_isInitialized) return;
    m_maxHealth = QuelborConfigs::GetHealthConfig().maxLives;
    // At least 1, because CountOff divides by it.
    m_restorePeriod = std::max(QuelborConfigs::GetHealthConfig().healthRestoreTime, 1);
    // A tick counts off the second that has just passed, so the first one waits too.
    InitialDelayTimeInSec = TickDeltaTimeInSec;

    m_infinitesTimer = SceneObject::Create("InfinitesTimer", &Object()).Add<InfinitesTimer>();
    m_infinitesTimer->BeginPlay();
    m_user = TheGameMode::I().GetUser();
    m_user->e_onItemChange.Subscribe(*this, &HealthManager::User_onItemChange);

    UserData& record = m_user->GetUserData();
    if (FullHealth()) {
        record.timeUntilHealthRestored = 0;
        e_onFullHealthEvent.Raise();
    } else {
        m_timeUntilHealthRestore = std::min(record.timeUntilHealthRestored, m_restorePeriod);
        // Comes before the catch-up: a stored 0 first becomes a full period, otherwise counting
        // the absence from 0 would give a life too many.
        StartTimer();
        CatchUp(WallClock::UtcNow() - record.lastLogin);
    }
    m_isInitialized = true;
}

void HealthManager::EndPlay() {
    if (m_user) m_user->e_onItemChange.Unsubscribe(*this);
    if (m_infinitesTimer) m_infinitesTimer->EndPlay();
}

void HealthManager::RemoveLife() {
    if (m_infinitesTimer->IsTimerActive()) return;
    // Only the loss of the first life begins a fresh wait; going from 4 of 5 to 3 leaves the
    // running one alone.
    if (UserLives() == m_maxHealth) m_timeUntilHealthRestore = m_restorePeriod;
    if (UserLives() > 0) m_user->Pay(Lives(1));
    GameInstance::Save();
}

void HealthManager::RestoreHealth(int a_count) {
    if (a_count <= 0 || FullHealth()) return;
    // With 3 of 5 lives and a count of 4, this adds 2.
    m_user->AddItem(Lives(std::min(a_count, m_maxHealth - UserLives())));
    if (FullHealth()) {
        m_user->GetUserData().timeUntilHealthRestored = 0;
        StopTimer();
    }
    Log::Info("Health restored. Current count is {}", m_user->GetLives()->ToString());
}

void HealthManager::Save() {
    m_user->GetUserData().timeUntilHealthRestored = SaturatingCast(m_timeUntilHealthRestore);
    m_infinitesTimer->SaveData();
}

void HealthManager::OnFocus(bool a_focused) {
    if (a_focused) {
        CountTimeAway();
    } else {
        m_awaySince = WallClock::UtcNow();
    }
}

void HealthManager::OnQuit() {
    // The save moves the moment that the next start counts from, and a quit may come in the background.
    CountTimeAway();
    GameInstance::Save();
}

void HealthManager::TickRoutine() {
    if (!FullHealth()) CountOff(1);
    if (!FullHealth()) return;
    // RestoreHealth may have stopped the timer within CountOff, and a second stop would raise the
    // event again.
    if (bTickCoroutineIsRunning) StopTimer();
    m_user->SetItem(Lives(m_maxHealth));
}

void HealthManager::User_onItemChange(const Item& a_current, int /*a_delta*/, bool /*a_newItem*/) {
    // An amount above the maximum starts the ticking too, and the next tick sets it back to the
    // maximum.
    if (a_current.id == UID_LIFE && a_current.amount != m_maxHealth) StartTimer();
}

void HealthManager::CountTimeAway() {
    // Emptied as it is read, so that one absence is not counted twice, such as on a quit after a
    // return.
    const std::optional<UtcTime> since = std::exchange(m_awaySince, std::nullopt);
    if (since && m_isInitialized && !FullHealth()) CatchUp(WallClock::UtcNow() - *since + m_uncountedTimeAway);
}

void HealthManager::CatchUp(Ticks a_timeAway) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(a_timeAway);
    // After 90.4 seconds away, 90 count now and 0.4 are added to the next absence.
    m_uncountedTimeAway = a_timeAway - seconds;
    // A clock that was set back delays the next life by less than a period.
    CountOff(seconds.count() < 0 ? seconds.count() % m_restorePeriod : seconds.count());
    if (!FullHealth()) return;
    // StopTimer has left -1 here, and the record is to hold 0.
    m_timeUntilHealthRestore = 0;
    Save();
}

void HealthManager::CountOff(std::int64_t a_seconds) {
    // With 100 seconds to wait, a period of 600 and 1400 elapsed, 1300 are overdue: 1 + 1300 / 600
    // gives 3 lives, and 600 - 1300 % 600 leaves 500 to the next. A negative count lengthens the
    // wait.
    const std::int64_t overdue = a_seconds - static_cast<std::int64_t>(m_timeUntilHealthRestore);
    if (overdue < 0) {
        m_timeUntilHealthRestore = static_cast<double>(-overdue);
        return;
    }
    // Set first, so that whoever hears of the new lives reads the countdown to the next one.
    m_timeUntilHealthRestore = static_cast<double>(m_restorePeriod - overdue % m_restorePeriod);
    RestoreHealth(Saturate(1 + overdue / m_restorePeriod));
}

void HealthManager::StartTimer() {
    if (bTickCoroutineIsRunning) return;
    if (m_timeUntilHealthRestore <= 0) m_timeUntilHealthRestore = m_restorePeriod;
    ToggleTickCoroutine(true);
}

void HealthManager::StopTimer() {
    ToggleTickCoroutine(false);
    m_timeUntilHealthRestore = kStopped;
    e_onFullHealthEvent.Raise();
}

int HealthManager::UserLives() const {
    return m_user->ResourceAmount(UID_LIFE);
}

}  // namespace Quelbor
