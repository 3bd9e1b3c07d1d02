#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace Engine {

class AudioOutput;
class Display;
class NotificationService;
class ReviewService;
struct ScreenSettings;

inline constexpr int kDefaultFrameRate = 60;

enum class EWebResult { Success, ConnectionError, ProtocolError };

/// What happened outside since the last look.
struct PlatformEvents {
    std::vector<InputEvent> input;
    bool focused = true;
    bool repaint = false;
    bool quit = false;
};

/// The engine's only way to the outside. It outlives the application that runs on it.
class Platform {
public:
    virtual ~Platform() = default;

    /// Collects events and runs the callbacks of finished requests. With `a_sleep` it first waits for an event.
    virtual PlatformEvents Poll(bool a_sleep) = 0;
    /// Waits until the next frame is due and gives the seconds since the last one.
    virtual double WaitForFrame() = 0;
    virtual void SetTargetFrameRate(int a_framesPerSecond) = 0;
    virtual void SetVSync(bool a_on) = 0;
    virtual void SetSleepAllowed(bool a_allowed) = 0;

    /// The game's choices for its screen, told as the application starts, before its first scene. A window shows from
    /// then on.
    virtual void UseScreen(const ScreenSettings& /*a_screen*/) {}
    /// None where nothing is drawn.
    virtual Display* GetDisplay() = 0;
    /// Pixels of the picture without its bars.
    virtual IVec2 ScreenSize() const = 0;
    virtual Rect SafeArea() const = 0;
    /// Starts text input for a field at this place on the screen, or ends it.
    virtual void SetTextInput(std::optional<Rect> a_field) = 0;

    virtual AudioOutput& GetAudioOutput() = 0;
    virtual void PlayLightImpact() = 0;

    virtual std::chrono::system_clock::time_point Now() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(std::chrono::sys_seconds a_moment) const = 0;
    /// A lower-case ISO 639 code; empty when unknown.
    virtual std::string Language() const = 0;
    /// Empty when the device has no place for saves.
    virtual std::filesystem::path SaveFolder() const = 0;

    virtual void OpenUrl(const std::string& a_url) = 0;
    /// Starts a HEAD request. `a_done` runs inside a later `Poll`.
    virtual void Head(const std::string& a_url, std::chrono::milliseconds a_timeout,
                      std::function<void(EWebResult)> a_done) = 0;
    virtual NotificationService& GetNotificationService() = 0;
    virtual ReviewService& GetReviewService() = 0;
};

/// The platform of the running application.
Platform& CurrentPlatform();

}  // namespace Engine
