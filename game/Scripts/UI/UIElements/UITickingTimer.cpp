/*
 * Counts seconds down in a routine, rewrites the label at each step and raises an event at the
 * end. Starting and resuming both go through Pause(false), which stops the old routine before it
 * starts a new one, so two never tick at once. A pause saves the rest of the current second, and
 * the next Tick waits for that first.
 */
#include "game/Scripts/UI/UIElements/UITickingTimer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/Utils/TimerFormat.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UITickingTimer);

void UITickingTimer::ShowTimeAtStart(double a_time, bool a_instantStart) {
    m_seconds = a_time;
    Show(m_seconds);
    if (!a_instantStart) return;
    // Stopped before the call to Pause, which would otherwise save the rest of the old second and
    // delay the new count by it.
    std::exchange(m_routine, {}).Stop();
    m_restOfSecond = 0;
    Pause(false);
}

void UITickingTimer::Pause(bool a_pause) {
    // The second that the label shows goes on from where it stood, so that a pause costs no time.
    if (m_routine.IsRunning()) m_restOfSecond = std::max(m_secondEndsAt - Time::Now(), 0.0);
    std::exchange(m_routine, {}).Stop();
    if (a_pause || !Object().IsActive()) return;
    // Outside the routine, so that a listener who gives the timer more time keeps the routine that it starts.
    if (m_seconds <= 0 && m_restOfSecond <= 0) {
        Show(0);
        e_onTimerElapsed.Raise();
    } else {
        m_routine = StartRoutine(Tick(std::exchange(m_restOfSecond, 0)));
    }
}

void UITickingTimer::AddMoreTime(double a_seconds, bool a_continueTimer) {
    ShowTimeAtStart(m_seconds + a_seconds, a_continueTimer);
}

Task<> UITickingTimer::AddingCoroutine(double a_seconds, float a_duration) {
    double shown = m_seconds;
    m_seconds += a_seconds;
    // Adding 30 seconds over 2 raises the label by 15 per second. The loop compares with m_seconds
    // afresh, so it also meets a total that ticks down meanwhile. A duration of zero skips the
    // loop, and with it the division.
    while (a_duration > 0 && a_seconds > 0 && shown < m_seconds) {
        Show(shown);
        shown += a_seconds / a_duration * Time::Delta();
        co_await Wait(0);
    }
    Show(m_seconds);
}

void UITickingTimer::Describe(Fields& a_fields) {
    a_fields.Required("m_timerText", m_timerText);
    a_fields.Optional("m_displayType", m_displayType);
}

// Three seconds show 3, 2 and 1 for a second each, then 0. A pause 0.4 seconds into the 3 leaves
// m_seconds at 2 and a rest of 0.6, so the resumed routine waits 0.6 seconds before it shows 2.
Task<> UITickingTimer::Tick(double a_restOfSecond) {
    if (a_restOfSecond > 0) {
        m_secondEndsAt = Time::Now() + a_restOfSecond;
        co_await Wait(a_restOfSecond);
    }
    while (m_seconds > 0) {
        Show(m_seconds--);
        m_secondEndsAt = Time::Now() + 1;
        co_await Wait(1);
    }
    // Cleared before the event, so that a listener who restarts the timer does not stop the
    // routine that is calling it, and its new routine is not wiped afterwards.
    m_routine = {};
    Show(0);
    e_onTimerElapsed.Raise();
}

void UITickingTimer::Show(double a_seconds) {
    m_timerText->SetText(m_displayType == 0 ? TimerFormat::TimeWithoutLocale(a_seconds)
                                            : TimerFormat::ShortTime_ZeroesFree(a_seconds));
}

}  // namespace Quelbor
