#pragma once

#include <map>
#include <memory>

#include "engine/platform/AnswerQueue.h"
#include "engine/platform/LocalReview.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessAudio.h"
#include "engine/platform/headless/HeadlessNotifications.h"

namespace Engine {

class Display;

/// How a headless device starts out.
struct HeadlessOptions {
    std::filesystem::path saveFolder;
    IVec2 screenSize{540, 960};
    std::string language = "en";
    /// Noon on Wednesday 15 January 2025, UTC.
    std::chrono::system_clock::time_point startTime =
        std::chrono::sys_days{std::chrono::January / 15 / 2025} + std::chrono::hours{12};
    bool draw = false;  ///< Whether there is a display: the real one, off screen.
};

/// Local time is `offset` ahead of UTC, and an hour more from the start of daylight saving until its end.
struct TimeZone {
    std::chrono::seconds offset{0};
    std::chrono::sys_seconds daylightSavingStart{};
    std::chrono::sys_seconds daylightSavingEnd{};
};

/// A HEAD request that was made.
struct WebRequest {
    std::string url;
    std::chrono::milliseconds timeout{0};
};

/// A device in memory: its owner moves the clock, scripts the input and reads what was played and asked.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(HeadlessOptions a_options);
    ~HeadlessPlatform() override;

    /// Moves the wall clock. Sounds play on for that long if the game has the focus.
    void PassTime(double a_seconds);
    void Push(InputEvent a_event);
    void SetFocused(bool a_focused);
    void SetTimeZone(const TimeZone& a_zone) { m_timeZone = a_zone; }
    /// As a window does that keeps its top left corner: a finger that is down stays where it is on the glass, and so
    /// moves to another screen point.
    void SetScreenSize(IVec2 a_size);
    void SetSafeArea(const Rect& a_area) { m_safeArea = a_area; }
    void SetLanguage(std::string a_language) { m_options.language = std::move(a_language); }
    /// How requests are answered from now on. With none they run into their time-out.
    void SetWebAnswer(std::optional<EWebResult> a_answer) { m_webAnswer = a_answer; }

    const std::vector<PlayedSound>& Sounds() const { return m_audio.Played(); }
    int HapticTaps() const { return m_hapticTaps; }
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    const std::vector<WebRequest>& WebRequests() const { return m_webRequests; }
    const std::optional<Rect>& TextInputField() const { return m_textInputField; }
    int TargetFrameRate() const { return m_targetFrameRate; }
    bool VSync() const { return m_vSync; }
    bool SleepAllowed() const { return m_sleepAllowed; }

    /// Never sleeps.
    PlatformEvents Poll(bool a_sleep) override;
    /// Passes one frame's time at once.
    double WaitForFrame() override;
    void SetTargetFrameRate(int a_framesPerSecond) override { m_targetFrameRate = a_framesPerSecond; }
    void SetVSync(bool a_on) override { m_vSync = a_on; }
    void SetSleepAllowed(bool a_allowed) override { m_sleepAllowed = a_allowed; }

    Display* GetDisplay() override;
    IVec2 ScreenSize() const override { return m_options.screenSize; }
    Rect SafeArea() const override { return m_safeArea.value_or(Rect{Vec2{0}, ScreenSize()}); }
    void SetTextInput(std::optional<Rect> a_field) override { m_textInputField = a_field; }

    AudioOutput& GetAudioOutput() override { return m_audio; }
    void PlayLightImpact() override { ++m_hapticTaps; }

    std::chrono::system_clock::time_point Now() const override { return m_now; }
    std::chrono::seconds UtcOffset(std::chrono::sys_seconds a_moment) const override;
    std::string Language() const override { return m_options.language; }
    std::filesystem::path SaveFolder() const override { return m_options.saveFolder; }

    void OpenUrl(const std::string& a_url) override { m_openedUrls.push_back(a_url); }
    void Head(const std::string& a_url, std::chrono::milliseconds a_timeout,
              std::function<void(EWebResult)> a_done) override;
    HeadlessNotifications& GetNotificationService() override { return m_notifications; }
    LocalReview& GetReviewService() override { return m_review; }

private:
    struct UnansweredRequest {
        std::chrono::system_clock::time_point deadline;
        std::function<void(EWebResult)> done;
    };

    HeadlessOptions m_options;
    std::chrono::system_clock::time_point m_now;
    TimeZone m_timeZone;
    PlatformEvents m_events;
    std::unique_ptr<Display> m_display;
    std::optional<Rect> m_safeArea;
    std::optional<Rect> m_textInputField;
    int m_targetFrameRate = 0;  ///< Until the game sets one.
    bool m_vSync = true;
    bool m_sleepAllowed = true;

    AnswerQueue m_answers;
    HeadlessAudio m_audio;
    HeadlessNotifications m_notifications{m_answers};
    LocalReview m_review{m_answers};
    /// Where each finger that is down rests, in pixels from the top left corner.
    std::map<std::int64_t, Vec2> m_fingersDown;
    int m_hapticTaps = 0;
    std::vector<std::string> m_openedUrls;
    std::optional<EWebResult> m_webAnswer = EWebResult::Success;
    std::vector<WebRequest> m_webRequests;
    std::vector<UnansweredRequest> m_unanswered;
};

}  // namespace Engine
