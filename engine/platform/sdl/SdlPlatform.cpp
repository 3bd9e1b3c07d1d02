/*
 * Runs the game on a desktop through SDL. Create sets SDL's hints and opens the display; after
 * that, Poll gathers events, follows the focus and runs the callbacks that are due, while
 * WaitForFrame measures time and sleeps until the next frame is due. The two share the pacer,
 * which Poll restarts when the focus returns. Haptics and sound open late, from the second frame
 * on.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlHaptics.h"

namespace Engine {
namespace {

// SDL gives null on failure, and a path cannot be built from a null pointer. The path copies the
// text before a_text frees it.
std::filesystem::path TakePath(SdlPtr<char> a_text) {
    return a_text ? a_text.get() : "";
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlOptions& a_options) {
    // The hints come before the display, since SDL reads some of them only when video starts or a
    // window is made.
    SDL_SetHint(SDL_HINT_APP_NAME, a_options.name.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    // The mouse already counts as a finger, so a real finger must not come back as a mouse as
    // well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto display = SdlDisplay::CreateOnDesktop(a_options.name, a_options.icon);
    if (!display) return nullptr;
    SdlPtr<char> saveFolder{SDL_GetPrefPath(a_options.organisation.c_str(), a_options.name.c_str())};
    return std::make_unique<SdlPlatform>(std::move(display), TakePath(std::move(saveFolder)));
}

std::filesystem::path SdlPlatform::ExecutableFolder() {
    return TakePath(SdlPtr<char>{SDL_GetBasePath()});
}

SdlPlatform::SdlPlatform(std::unique_ptr<SdlDisplay> a_display, std::filesystem::path a_saveFolder)
    : m_display(std::move(a_display)), m_saveFolder(std::move(a_saveFolder)) {
    // SDL may start with text input on; here it waits for SetTextInput.
    SDL_StopTextInput();
}

SdlPlatform::~SdlPlatform() = default;

PlatformEvents SdlPlatform::Poll(bool a_sleep) {
    // The call that first reports the loss of focus does not sleep, so the caller sees it before a
    // later call blocks.
    PlatformEvents events = a_sleep && !m_focused ? Sleep() : m_events.Collect(false);
    if (events.focused && !m_focused) {
        m_audio.SetPaused(false);
        // Without this, the time spent asleep would count towards the next frame.
        m_pacer.Restart(FramePacer::Clock::now());
    }
    m_focused = events.focused;

    // The callbacks run here, on the thread that polls, after the focus is up to date.
    m_web.Deliver();
    m_answers.Deliver();
    return events;
}

PlatformEvents SdlPlatform::Sleep() {
    m_audio.SetPaused(true);
    // Held until Collect returns, so for the whole wait. Poll resumes the sound, and only if the
    // focus is back: waking to paint leaves it paused.
    const auto hold = m_audio.HoldMixer();
    return m_events.Collect(true);
}

double SdlPlatform::WaitForFrame() {
    // The first frame waits for nothing. The slow devices open right after it, before play could notice.
    if (m_framesBegun++ == 0) {
        m_pacer.Restart(FramePacer::Clock::now());
        return 0;
    }
    OpenSlowDevices();
    // Time is taken before the sleep, so the sleep counts towards the next call's result.
    const std::chrono::duration<double> elapsed = m_pacer.Advance(FramePacer::Clock::now());
    std::this_thread::sleep_until(m_pacer.Due());
    return elapsed.count();
}

void SdlPlatform::OpenSlowDevices() {
    // In this order: SDL cannot start two subsystems at once.
    if (!m_haptics) m_haptics = std::make_unique<SdlHaptics>();
    m_audio.StartOpening();
}

void SdlPlatform::SetSleepAllowed(bool a_allowed) {
    if (a_allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void SdlPlatform::SetTextInput(std::optional<Rect> a_field) {
    if (!a_field) {
        SDL_StopTextInput();
        return;
    }
    const Vec2 window = m_display->WindowSize();
    // The screen's y grows upwards and the window's downwards, so max.y gives the top. In a window
    // of 800 by 600, corners at (0.25, 0.25) and (0.75, 0.5) give an area at (200, 150), 400 wide
    // and 150 high.
    const IVec2 topLeft = m_display->ScreenToWindow({a_field->min.x, a_field->max.y}) * window;
    const IVec2 bottomRight = m_display->ScreenToWindow({a_field->max.x, a_field->min.y}) * window;
    const SDL_Rect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void SdlPlatform::PlayLightImpact() {
    if (m_haptics) m_haptics->PlayLightImpact();
}

std::chrono::seconds SdlPlatform::UtcOffset(std::chrono::sys_seconds a_moment) const {
    const std::time_t moment = a_moment.time_since_epoch().count();
    std::tm local{};
    // The offset at that moment, with summer time if it applies: 3600 for one hour east of UTC. A
    // moment that cannot be converted counts as UTC.
    return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

std::string SdlPlatform::Language() const {
    // SDL returns the whole list as one block, which the deleter's void* overload frees. The first
    // entry is the most preferred.
    const SdlPtr<SDL_Locale> locales{SDL_GetPreferredLocales()};
    std::string language = locales && locales->language ? locales->language : "";
    std::ranges::transform(language, language.begin(), SDL_tolower);
    // These two name the system's neutral locale and no language, so they are not passed on. The
    // comparison relies on the lower case made above.
    return language == "c" || language == "posix" ? "" : language;
}

void SdlPlatform::OpenUrl(const std::string& a_url) {
    if (SDL_OpenURL(a_url.c_str()) != 0) Log::Warning("Cannot open {}: {}", a_url, SDL_GetError());
}

void SdlPlatform::Head(const std::string& a_url, std::chrono::milliseconds a_timeout,
                       std::function<void(EWebResult)> a_done) {
    m_web.Head(a_url, a_timeout, std::move(a_done));
}

}  // namespace Engine
