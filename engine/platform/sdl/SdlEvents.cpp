/*
 * Turns SDL's events into the engine's input and gathers them in m_pending until Collect hands
 * them over. Collect drains SDL's queue through OnEvent and, if asked to, first sleeps until there
 * is focus, a repaint or a request to quit. Fingers that are down are remembered by their place in
 * the window, so that a resize can report them as moved and a loss of focus can cancel them.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <utility>

#include <SDL.h>

#include "engine/platform/sdl/SdlDisplay.h"

namespace Engine {
namespace {

/// A signal that arrives just before the wait begins does not end it; this bounds how late it is seen.
constexpr int kLongestSleepMs = 1000;

// Keys not listed give nothing; typed characters come as SDL_TEXTINPUT instead.
std::optional<EKey> ToKey(SDL_Keycode a_code) {
    switch (a_code) {
        case SDLK_BACKSPACE: return EKey::Backspace;
        case SDLK_DELETE: return EKey::Delete;
        case SDLK_LEFT: return EKey::Left;
        case SDLK_RIGHT: return EKey::Right;
        case SDLK_HOME: return EKey::Home;
        case SDLK_END: return EKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EKey::Enter;
        case SDLK_ESCAPE: return EKey::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

PlatformEvents SdlEvents::Collect(bool a_sleep) {
    SDL_Event event;
    while (a_sleep && !m_pending.focused && !m_pending.repaint && !m_pending.quit) {
        // A timeout gives 0 and leaves no event to handle; the loop then checks its conditions
        // again.
        if (SDL_WaitEventTimeout(&event, kLongestSleepMs) != 0) OnEvent(event);
    }
    while (SDL_PollEvent(&event) != 0) OnEvent(event);

    // No frame runs without the focus, so input waits for the next one that does.
    PlatformEvents events = std::exchange(m_pending, {.input = {}, .focused = m_pending.focused});
    // The exchange has left m_pending.input empty, so the swap puts the input back for later.
    // Touches that LoseFocus cancels thus reach the engine with the first focused frame.
    if (!events.focused) std::swap(events.input, m_pending.input);
    return events;
}

void SdlEvents::OnEvent(const SDL_Event& a_event) {
    switch (a_event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: m_pending.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: LoseFocus(); break;
        case SDL_APP_DIDENTERFOREGROUND: m_pending.focused = true; break;
        case SDL_WINDOWEVENT: OnWindowEvent(a_event); break;
        case SDL_FINGERDOWN: OnFinger(a_event, ETouchPhase::Began); break;
        case SDL_FINGERMOTION: OnFinger(a_event, ETouchPhase::Moved); break;
        case SDL_FINGERUP: OnFinger(a_event, ETouchPhase::Ended); break;
        case SDL_MOUSEWHEEL: OnWheel(a_event); break;
        case SDL_KEYDOWN: OnKey(a_event); break;
        case SDL_TEXTINPUT: m_pending.input.emplace_back(TextEvent{a_event.text.text, false}); break;
        case SDL_TEXTEDITING: m_pending.input.emplace_back(TextEvent{a_event.edit.text, true}); break;
        case SDL_TEXTEDITING_EXT: {
            // SDL leaves this text to the receiver to free, unlike the two events above, which
            // carry theirs in a fixed array.
            const SdlPtr<char> text{a_event.editExt.text};
            m_pending.input.emplace_back(TextEvent{text.get(), true});
            break;
        }
        default: break;
    }
}

void SdlEvents::OnWindowEvent(const SDL_Event& a_event) {
    switch (a_event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_pending.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: LoseFocus(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // Comes first, because the fingers are converted with the display's new sizes.
            m_display.OnResized();
            MoveFingersWithWindow();
            m_pending.repaint = true;
            break;
        default: break;
    }
}

void SdlEvents::OnFinger(const SDL_Event& a_event, ETouchPhase a_phase) {
    const SDL_TouchFingerEvent& finger = a_event.tfinger;
    // Whoever presses the window wants to play, even if the desktop has not handed over the focus yet.
    if (a_phase == ETouchPhase::Began) {
        m_pending.focused = true;
    } else if (!m_fingersDown.contains(finger.fingerId)) {
        // This finger was canceled by LoseFocus or never began here, so the engine gets no move or
        // end for it.
        return;
    }

    // SDL gives shares of the window, but the place is kept in the desktop's units. A finger at
    // 300 in a window 600 wide has the share 0.5; once the window is 1200 wide, the same place has
    // 0.25.
    const Vec2 place = Vec2{finger.x, finger.y} * Vec2{m_display.WindowSize()};
    m_fingersDown[finger.fingerId] = place;
    if (a_phase == ETouchPhase::Ended) m_fingersDown.erase(finger.fingerId);
    m_pending.input.emplace_back(TouchEvent{finger.fingerId, a_phase, ScreenPointOf(place)});
}

void SdlEvents::MoveFingersWithWindow() {
    // The engine drops a move to where the finger already is.
    for (const auto& [finger, place] : m_fingersDown) {
        m_pending.input.emplace_back(TouchEvent{finger, ETouchPhase::Moved, ScreenPointOf(place)});
    }
}

void SdlEvents::OnWheel(const SDL_Event& a_event) {
    // A wheel turned without the focus is dropped, not kept for the next focused frame as keys
    // are.
    if (!m_pending.focused) return;
    const SDL_MouseWheelEvent& wheel = a_event.wheel;
    const Vec2 shares = Vec2{wheel.mouseX, wheel.mouseY} / Vec2{m_display.WindowSize()};
    m_pending.input.emplace_back(WheelEvent{wheel.preciseY, m_display.WindowToScreen(shares)});
}

void SdlEvents::OnKey(const SDL_Event& a_event) {
    if (const auto key = ToKey(a_event.key.keysym.sym)) m_pending.input.emplace_back(KeyEvent{*key});
}

void SdlEvents::LoseFocus() {
    m_pending.focused = false;
    // Emptying the map keeps a second loss, such as minimizing after the focus has gone, from
    // canceling a finger twice.
    for (const auto& [finger, place] : std::exchange(m_fingersDown, {})) {
        m_pending.input.emplace_back(TouchEvent{finger, ETouchPhase::Canceled, ScreenPointOf(place)});
    }
}

Vec2 SdlEvents::ScreenPointOf(Vec2 a_place) const {
    // At least 1 each way, so that a window without any area does not cause a division by zero.
    return m_display.WindowToScreen(a_place / glm::max(Vec2{m_display.WindowSize()}, Vec2{1}));
}

}  // namespace Engine
