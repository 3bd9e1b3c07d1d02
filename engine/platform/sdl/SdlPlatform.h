/*
 * Brings the desktop's services together behind the Platform interface, most of them by passing a
 * call on to the member that does the work. The members build on one another, so their order
 * matters: the events need the display, and the notifications and the review need the answer
 * queue, which Poll empties. Poll and WaitForFrame, which also keep the focus and the frame count,
 * hold the logic that spans several members.
 */
#pragma once

#include <memory>

#include "engine/platform/LocalReview.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/NotificationFile.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/sdl/WebClient.h"

namespace Engine {

class SdlHaptics;

/// Who the game is to the desktop. The two names also make up the save folder's.
struct SdlOptions {
    std::string organisation;
    std::string name;
    std::filesystem::path icon;  ///< A PNG file.
};

/// The desktop: a window, the mouse as a finger, the sound card, the system's clock and the network.
class SdlPlatform final : public Platform {
public:
    /// Without a display: none, and one line in the log.
    static std::unique_ptr<SdlPlatform> Create(const SdlOptions& a_options);
    static std::filesystem::path ExecutableFolder();

    // The display must not be null, because m_events takes a reference to it while the members are
    // set up. Create returns early without one.
    SdlPlatform(std::unique_ptr<SdlDisplay> a_display, std::filesystem::path a_saveFolder);
    // Defined in the source file, where SdlHaptics is complete: a unique_ptr cannot delete a type
    // that is only declared.
    ~SdlPlatform() override;

    PlatformEvents Poll(bool a_sleep) override;
    double WaitForFrame() override;
    void SetTargetFrameRate(int a_framesPerSecond) override { m_pacer.SetRate(a_framesPerSecond); }
    void SetVSync(bool a_on) override { m_display->SetVSync(a_on); }
    void SetSleepAllowed(bool a_allowed) override;

    void UseScreen(const ScreenSettings& a_screen) override { m_display->UseScreen(a_screen); }
    Display* GetDisplay() override { return m_display.get(); }
    IVec2 ScreenSize() const override { return m_display->PictureSize(); }
    // The whole picture, worked out anew at each call so that it follows the picture's size.
    Rect SafeArea() const override { return {Vec2{0}, ScreenSize()}; }
    void SetTextInput(std::optional<Rect> a_field) override;

    AudioOutput& GetAudioOutput() override { return m_audio; }
    void PlayLightImpact() override;

    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset(std::chrono::sys_seconds a_moment) const override;
    std::string Language() const override;
    std::filesystem::path SaveFolder() const override { return m_saveFolder; }

    void OpenUrl(const std::string& a_url) override;
    void Head(const std::string& a_url, std::chrono::milliseconds a_timeout,
              std::function<void(EWebResult)> a_done) override;
    NotificationService& GetNotificationService() override { return m_notifications; }
    ReviewService& GetReviewService() override { return m_review; }

private:
    PlatformEvents Sleep();
    void OpenSlowDevices();

    // Declared before m_events, which refers to it, and so destroyed after it.
    std::unique_ptr<SdlDisplay> m_display;
    std::filesystem::path m_saveFolder;
    SdlEvents m_events{*m_display};
    // What the last Poll reported. It starts as true, so the first Poll cannot sleep, nor take the
    // start for a return of the focus.
    bool m_focused = true;
    FramePacer m_pacer;
    // Calls of WaitForFrame so far; the first one leaves the slow devices closed.
    std::int64_t m_framesBegun = 0;
    // Null until the second frame. From then on it is set even if there is no motor, so opening is
    // tried just once.
    std::unique_ptr<SdlHaptics> m_haptics;
    SdlAudio m_audio;
    WebClient m_web;
    // Must stay above the two services below, which keep using it until they are destroyed.
    AnswerQueue m_answers;
    NotificationFile m_notifications{m_saveFolder, m_answers};
    LocalReview m_review{m_answers};
};

}  // namespace Engine
