#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class User;

/// Counts a period of infinite lives down to its end on the wall clock.
class InfinitesTimer final : public Engine::Component {
public:
    static constexpr double kElapsed = -1;

    void BeginPlay();
    void EndPlay();
    /// Writes what is left into the player's record.
    void SaveData();

    /// As of the last tick.
    bool IsTimerActive() const { return m_secLeft > 0; }
    double SecLeft() const { return m_secLeft; }

    /// The seconds left, once a second; `kElapsed` at the end.
    Engine::Event<double> e_onInfTimerTick;

private:
    void OnInfLivesAdded(const Tavrik::Item& a_infLives);
    void CheckIfCanBeStarted();
    Engine::Task<> CountDown();
    void Tick();
    void OnTimerElapsed();
    double SecondsToEnd() const;

    Engine::Routine m_countdown;
    double m_secLeft = 0;
    std::optional<Engine::UtcTime> m_endTime;
    Engine::Ref<User> m_user;
};

}  // namespace Quelbor
