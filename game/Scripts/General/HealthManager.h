#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/WallClock.h"
#include "game/Scripts/General/InfinitesTimer.h"
#include "toolkit/Scripts/Utils/WithTickingCoroutine.h"

namespace Quelbor {

/// Refills the player's lives one at a time, also for the time that the game was closed or in the background.
class HealthManager final : public Tavrik::WithTickingCoroutine {
public:
    void BeginPlay();
    void EndPlay();

    /// Takes a life and saves, unless infinite lives are running.
    void RemoveLife();
    /// Adds lives up to the maximum.
    void RestoreHealth(int a_count);
    /// Writes both countdowns into the player's record; it does not store the record.
    void Save();

    bool FullHealth() const { return UserLives() >= m_maxHealth; }
    /// A life is left, or infinite lives are running.
    bool CanPlay() const { return UserLives() > 0 || m_infinitesTimer->IsTimerActive(); }
    /// Seconds until the next life; 0 or -1 while none is missing.
    double TimeUntilHealthRestore() const { return m_timeUntilHealthRestore; }
    InfinitesTimer& GetInfinitesTimer() const { return *m_infinitesTimer; }

    Engine::Event<> e_onFullHealthEvent;

private:
    void OnFocus(bool a_focused) override;
    void OnQuit() override;
    void TickRoutine() override;

    void User_onItemChange(const Tavrik::Item& a_current, int a_delta, bool a_newItem);
    void CountTimeAway();
    void CatchUp(Engine::Ticks a_timeAway);
    /// Runs the countdown on by so many seconds, and restores the lives that fall due.
    void CountOff(std::int64_t a_seconds);
    void StartTimer();
    void StopTimer();
    int UserLives() const;

    int m_maxHealth = 0;
    int m_restorePeriod = 0;
    bool m_isInitialized = false;
    Engine::Ref<User> m_user;
    Engine::Ref<InfinitesTimer> m_infinitesTimer;
    double m_timeUntilHealthRestore = 0;
    std::optional<Engine::UtcTime> m_awaySince;
    Engine::Ticks m_uncountedTimeAway{0};  ///< Less than a second, carried into the next absence.
};

}  // namespace Quelbor
