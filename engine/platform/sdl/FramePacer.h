#pragma once

#include <chrono>

#include "engine/platform/Platform.h"

namespace Engine {

/// Keeps frames on a fixed beat: each is due one period after the last was due, so small delays do not add up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// With a rate of 0 or less, frames are due at once.
    void SetRate(int a_framesPerSecond) { m_rate = a_framesPerSecond; }
    /// Forgets the time since the last frame.
    void Restart(Clock::time_point a_now) { m_due = a_now; }

    /// Moves on to the next frame and gives the time from the last one to it.
    Clock::duration Advance(Clock::time_point a_now) {
        const Clock::duration period =
            m_rate > 0 ? Clock::duration(std::chrono::seconds(1)) / m_rate : Clock::duration();
        const Clock::time_point last = m_due;
        m_due += period;
        // A missed beat is given up rather than made good with a burst of frames.
        if (a_now > m_due + period) m_due = a_now;
        return m_due - last;
    }

    Clock::time_point Due() const { return m_due; }

private:
    int m_rate = kDefaultFrameRate;
    Clock::time_point m_due;
};

}  // namespace Engine
