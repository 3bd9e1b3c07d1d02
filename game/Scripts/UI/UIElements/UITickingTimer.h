#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace Quelbor {

/// A countdown label that ticks once a second of game time and reports when no time is left.
class UITickingTimer final : public Engine::Component {
public:
    void ShowTimeAtStart(double a_time, bool a_instantStart);
    /// A resume goes on with the rest of the second that the pause stopped, and with no time left reports that inside
    /// the call. A timer on an inactive object does not resume.
    void Pause(bool a_pause);
    /// Continuing starts the ticks afresh, as a start does.
    void AddMoreTime(double a_seconds, bool a_continueTimer);
    /// Adds the time at once, and lets the label count up to it.
    Engine::Task<> AddingCoroutine(double a_seconds, float a_duration);

    bool IsTicking() const { return m_routine.IsRunning(); }
    /// While a second runs, or a pause holds one, one less than the label shows.
    double Seconds() const { return m_seconds; }

    void Describe(Engine::Fields& a_fields) override;

    Engine::Event<> e_onTimerElapsed;

private:
    Engine::Task<> Tick(double a_restOfSecond);
    void Show(double a_seconds);

    Engine::Ref<Engine::Label> m_timerText;
    int m_displayType = 0;  ///< 0 gives "02:47", and any other value "2m 47s".
    Engine::Routine m_routine;
    double m_seconds = 0;
    double m_secondEndsAt = 0;  ///< Game time at which the running second ends.
    double m_restOfSecond = 0;  ///< What a pause left of the second that the label shows.
};

}  // namespace Quelbor
