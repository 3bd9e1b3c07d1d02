/*
 * Holds the end as a moment on the wall clock and derives the seconds left from it, so slow frames
 * do not stretch the period. A task refreshes the cached value and raises the tick event about
 * once a second until the end. A stored rest or a newly added period starts that task.
 */
#include "game/Scripts/General/InfinitesTimer.h"

#include <algorithm>

#include "game/Scripts/General/TheGameMode.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(InfinitesTimer);

void InfinitesTimer::BeginPlay() {
    m_user = TheGameMode::I().GetUser();
    m_user->e_onInfLivesAdded.Subscribe(*this, &InfinitesTimer::OnInfLivesAdded);

    const UserData& record = m_user->GetUserData();
    if (record.timeUntilInfLives <= 0) return;
    // Time with the game closed counts: with 600 seconds stored and a last login 200 seconds ago,
    // 400 are left.
    m_endTime = record.lastLogin + std::chrono::seconds{record.timeUntilInfLives};
    CheckIfCanBeStarted();
}

void InfinitesTimer::EndPlay() {
    if (m_user) m_user->e_onInfLivesAdded.Unsubscribe(*this);
}

void InfinitesTimer::SaveData() {
    m_user->GetUserData().timeUntilInfLives = std::max(SaturatingCast(SecondsToEnd()), 0);
}

void InfinitesTimer::OnInfLivesAdded(const Item& a_infLives) {
    m_endTime = WallClock::UtcNow() + std::chrono::seconds{a_infLives.amount};
    CheckIfCanBeStarted();
}

void InfinitesTimer::CheckIfCanBeStarted() {
    // Otherwise the old and the new countdown would both tick.
    m_countdown.Stop();
    if (SecondsToEnd() > 0) {
        m_countdown = StartTask(CountDown());
    } else {
        OnTimerElapsed();
    }
}

Task<> InfinitesTimer::CountDown() {
    // Fills m_secLeft before the loop tests it.
    Tick();
    while (IsTimerActive()) {
        co_await Wait(1);
        Tick();
    }
    OnTimerElapsed();
}

void InfinitesTimer::Tick() {
    m_secLeft = SecondsToEnd();
    e_onInfTimerTick.Raise(m_secLeft);
}

void InfinitesTimer::OnTimerElapsed() {
    m_endTime.reset();
    // Makes IsTimerActive false even if the last tick left a positive value.
    m_secLeft = std::min(m_secLeft, 0.0);
    m_user->GetUserData().timeUntilInfLives = 0;
    e_onInfTimerTick.Raise(kElapsed);
}

double InfinitesTimer::SecondsToEnd() const {
    return m_endTime ? std::chrono::duration<double>{*m_endTime - WallClock::UtcNow()}.count() : 0;
}

}  // namespace Quelbor
