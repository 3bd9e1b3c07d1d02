/*
 * Simulates a device whose clock moves only when `PassTime` or `WaitForFrame` is called. Pushed
 * input gathers in one event record, which `Poll` hands over after delivering the answers that are
 * due.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <utility>

#include "engine/platform/OffscreenDisplay.h"

namespace Engine {

// `m_now` reads `m_options`, which must therefore stay declared before it.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions a_options)
    : m_options(std::move(a_options)), m_now(m_options.startTime) {
    if (m_options.draw) m_display = CreateOffscreenDisplay(m_options.screenSize);
}

// Defined where `Display` is a complete type, which deleting `m_display` requires.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PassTime(double a_seconds) {
    m_now += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(a_seconds));
    if (m_events.focused) m_audio.PassTime(a_seconds);
}

void HeadlessPlatform::Push(InputEvent a_event) {
    if (const auto* touch = std::get_if<TouchEvent>(&a_event)) {
        // Turns the height over, from the bottom to the top edge: on a screen 960 high, a touch at
        // y 100 is kept as 860.
        const Vec2 place{touch->position.x, static_cast<float>(m_options.screenSize.y) - touch->position.y};
        if (touch->phase == ETouchPhase::Began) {
            m_fingersDown[touch->finger] = place;
        } else if (touch->phase == ETouchPhase::Moved && m_fingersDown.contains(touch->finger)) {
            m_fingersDown[touch->finger] = place;
        } else if (touch->phase == ETouchPhase::Ended || touch->phase == ETouchPhase::Canceled) {
            m_fingersDown.erase(touch->finger);
        }
    }
    m_events.input.push_back(std::move(a_event));
}

void HeadlessPlatform::SetFocused(bool a_focused) {
    // No lift is queued for these fingers; they just no longer move with a resize.
    if (!a_focused) m_fingersDown.clear();
    m_events.focused = a_focused;
}

void HeadlessPlatform::SetScreenSize(IVec2 a_size) {
    m_options.screenSize = a_size;
    if (m_display) ResizeOffscreenDisplay(*m_display, a_size);
    const float height = static_cast<float>(a_size.y);
    for (const auto& [finger, place] : m_fingersDown) {
        // A finger kept at 860 from the top had y 100 at height 960; at height 1000 it is reported
        // at y 140.
        m_events.input.emplace_back(TouchEvent{finger, ETouchPhase::Moved, {place.x, height - place.y}});
    }
}

PlatformEvents HeadlessPlatform::Poll(bool) {
    // Expired requests are posted before `Deliver`, so that their answers can go out in this same
    // poll.
    std::erase_if(m_unanswered, [this](const UnansweredRequest& a_request) {
        const bool timedOut = a_request.deadline <= m_now;
        if (timedOut) m_answers.Post(a_request.done, EWebResult::ConnectionError);
        return timedOut;
    });
    m_answers.Deliver();
    // Focus is a lasting state and carries over; input, repaint and quit start afresh.
    return std::exchange(m_events, {.input = {}, .focused = m_events.focused});
}

double HeadlessPlatform::WaitForFrame() {
    const double seconds = 1.0 / (m_targetFrameRate > 0 ? m_targetFrameRate : kDefaultFrameRate);
    PassTime(seconds);
    return seconds;
}

Display* HeadlessPlatform::GetDisplay() {
    return m_display.get();
}

std::chrono::seconds HeadlessPlatform::UtcOffset(std::chrono::sys_seconds a_moment) const {
    // The end is exclusive, so the default zone, whose start and end are equal, has no daylight
    // saving.
    const bool saving = a_moment >= m_timeZone.daylightSavingStart && a_moment < m_timeZone.daylightSavingEnd;
    return m_timeZone.offset + std::chrono::hours{saving ? 1 : 0};
}

void HeadlessPlatform::Head(const std::string& a_url, std::chrono::milliseconds a_timeout,
                            std::function<void(EWebResult)> a_done) {
    m_webRequests.push_back({a_url, a_timeout});
    if (m_webAnswer) {
        m_answers.Post(std::move(a_done), *m_webAnswer);
    } else {
        // The deadline is on the simulated clock, so real waiting never brings it nearer.
        m_unanswered.push_back({m_now + a_timeout, std::move(a_done)});
    }
}

}  // namespace Engine
