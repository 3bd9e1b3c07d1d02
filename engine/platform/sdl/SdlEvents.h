#pragma once

#include <map>

#include "engine/platform/Platform.h"

union SDL_Event;

namespace Engine {

class SdlDisplay;

/// Turns SDL's events into the engine's, and follows the focus.
class SdlEvents {
public:
    explicit SdlEvents(SdlDisplay& a_display) : m_display(a_display) {}

    /// With `a_sleep` it waits until the focus is back, the window needs painting or the game must quit.
    PlatformEvents Collect(bool a_sleep);

private:
    void OnEvent(const SDL_Event& a_event);
    void OnWindowEvent(const SDL_Event& a_event);
    void OnFinger(const SDL_Event& a_event, ETouchPhase a_phase);
    /// A window that changes its size leaves the fingers where they are in it, at other points of its picture.
    void MoveFingersWithWindow();
    void OnWheel(const SDL_Event& a_event);
    void OnKey(const SDL_Event& a_event);
    void LoseFocus();
    Vec2 ScreenPointOf(Vec2 a_place) const;

    SdlDisplay& m_display;
    /// Focused until told otherwise: without a window manager, nobody may ever say that we are.
    PlatformEvents m_pending;
    /// Where each finger that is down rests: in the window's units, from its top left corner.
    std::map<std::int64_t, Vec2> m_fingersDown;
};

}  // namespace Engine
