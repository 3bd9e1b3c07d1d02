/*
 * Runs the real desktop platform without a screen or a sound device. Tests put SDL events in the
 * queue, or change the process's environment, and read the outcome from the next Poll or from a
 * service of the platform. The last three tests need no platform: they check the picture area, the
 * frame pacing and the offscreen display on their own.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Engine;
using namespace std::chrono;

/// The desktop platform on SDL's offscreen driver, with events put into SDL's own queue.
class SdlPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        // The environment and the hints must be set before Create, which starts SDL. The data
        // folder is sent to a temporary one, so that the tests leave the user's own files alone.
        setenv("XDG_DATA_HOME", m_home.Path().c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
        m_platform = SdlPlatform::Create({.organisation = "Studio", .name = "Game"});
        ASSERT_TRUE(m_platform);
        // Takes out whatever opening the window has queued, so that a test finds just its own
        // events.
        m_platform->Poll(false);
    }

    static void SendWindowEvent(SDL_WindowEventID a_kind) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(a_kind)}};
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&event);
    }

    // The place is given in shares of the window from its top left corner, not in pixels.
    static void SendFinger(SDL_EventType a_kind, Vec2 a_shares) {
        SDL_Event event{.tfinger = {.type = a_kind, .x = a_shares.x, .y = a_shares.y}};
        SDL_PushEvent(&event);
    }

    // Declared before the platform and so destroyed after it; the folder outlives whatever the
    // platform still does with it.
    Testing::TemporaryFolder m_home;
    std::unique_ptr<SdlPlatform> m_platform;
};

TEST_F(SdlPlatformTest, LosingTheFocusCancelsTheFingerOnceFramesRunAgain) {
    SendFinger(SDL_FINGERDOWN, {0.5f, 0.25f});
    PlatformEvents events = m_platform->Poll(false);
    ASSERT_EQ(events.input.size(), 1);
    // SDL counts y from the top and the engine from the bottom, so 0.25 becomes 0.75.
    EXPECT_EQ(std::get<TouchEvent>(events.input[0]).position, Vec2(m_platform->ScreenSize()) * Vec2(0.5f, 0.75f));

    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SendFinger(SDL_FINGERUP, {0.5f, 0.25f});
    events = m_platform->Poll(false);
    EXPECT_FALSE(events.focused);
    // Neither the release nor a cancellation comes out while the focus is away. The cancellation
    // waits for the first Poll after the focus is back.
    EXPECT_TRUE(events.input.empty());

    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    events = m_platform->Poll(true);
    EXPECT_TRUE(events.focused);
    ASSERT_EQ(events.input.size(), 1);
    EXPECT_EQ(std::get<TouchEvent>(events.input[0]).phase, ETouchPhase::Canceled);
}

TEST_F(SdlPlatformTest, AFingerThatIsDownKeepsItsPlaceInAWindowThatChangesItsSize) {
    const Vec2 before{static_cast<SdlDisplay*>(m_platform->GetDisplay())->WindowSize()};
    SendFinger(SDL_FINGERDOWN, {0.25f, 0.25f});
    m_platform->Poll(false);

    // A window of 9 by 16 has no bars, and keeps its top left corner.
    m_platform->UseScreen({.widestShape = {9, 16}, .tallestShape = {9, 21}, .preferredHeight = 640});
    const Vec2 after{m_platform->ScreenSize()};
    ASSERT_NE(after, before);
    const PlatformEvents events = m_platform->Poll(false);
    // No finger event was sent after the resize, so the platform itself has to report the move.
    ASSERT_EQ(events.input.size(), 1);
    const auto& move = std::get<TouchEvent>(events.input[0]);
    EXPECT_EQ(move.phase, ETouchPhase::Moved);
    // The finger stays equally far from the left and top edges. If the height went from 960 to
    // 640, a finger 240 below the top would move from y 720 to y 400.
    EXPECT_EQ(move.position, Vec2(before.x / 4, after.y - before.y / 4));
}

TEST_F(SdlPlatformTest, SleepEndsForARepaintAndForSigterm) {
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Handles the loss of the focus on its own, so that the next Poll starts out unfocused.
    m_platform->Poll(false);
    SendWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    const PlatformEvents events = m_platform->Poll(true);
    EXPECT_TRUE(events.repaint);
    EXPECT_FALSE(events.focused);

    // A signal handler has run by the time raise returns, so the request to quit is there before
    // Poll is called. Without a handler the signal would end the test process.
    std::raise(SIGTERM);
    EXPECT_TRUE(m_platform->Poll(true).quit);
}

TEST_F(SdlPlatformTest, WithoutASoundDeviceNothingPlays) {
    AudioOutput& audio = m_platform->GetAudioOutput();
    // Even without a device Play gives an id, and the other calls have to accept it.
    const VoiceId voice = audio.Play(AudioClip{"Tune", 1, "Tune.wav"}, 1, true);
    audio.SetVolume(voice, 0.5f);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Stop(voice);
}

TEST_F(SdlPlatformTest, TheNotificationScheduleIsKeptInTheSaveFolder) {
    // Reads the file afresh on each call, so the checks see what is on disk and not what the
    // service remembers.
    const auto scheduled = [this] {
        return nlohmann::json::parse(std::ifstream(m_home.Path() / "Studio/Game/notifications.json"))["scheduled"];
    };
    NotificationService& service = m_platform->GetNotificationService();
    service.Schedule({1, "Replaced", "", 2}, local_days{2025y / March / 29} + 11h);
    // The same id replaces the earlier entry instead of adding a second one. The time is written
    // as local time, without a zone.
    service.Schedule({1, "Come back", "Two\nlines", 2}, local_days{2025y / March / 30} + 7h + 30min);
    EXPECT_EQ(scheduled(), nlohmann::json::parse(R"([{"id": 1, "title": "Come back", "text": "Two\nlines",
                                                      "badgeNumber": 2, "localTime": "2025-03-30T07:30:00"}])"));
    service.CancelAll();
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(SdlPlatformTest, ReviewAnswersLaterThatThereIsNoStore) {
    std::optional<EReviewError> error;
    m_platform->GetReviewService().RequestFlow([&](const ReviewRequestResult& a_result) { error = a_result.error; });
    // The answer must not come from within RequestFlow; the callback first runs in the next Poll.
    EXPECT_EQ(error, std::nullopt);
    m_platform->Poll(false);
    EXPECT_EQ(error, EReviewError::NoStore);
}

TEST_F(SdlPlatformTest, TheLanguageComesFromTheLocale) {
    // Removed so that it cannot outweigh LANG. Both changes apply to the whole process and outlast
    // this test.
    unsetenv("LANGUAGE");
    for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", "pt"}, {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(m_platform->Language(), language) << locale;
    }
}

TEST(PictureArea, HasBarsOutsideTheSupportedShapes) {
    // A window of 1940 by 960 is too wide: 960 * 9 / 16 gives a width of 540, and half of the
    // remaining 1400 is the bar of 700. One of 360 by 1040 is too tall: 360 * 21 / 9 gives a
    // height of 840 and bars of 100. The first two match the limits exactly and have none.
    const struct {
        IVec2 window, topLeft, size;
    } cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{450, 1050}, {0, 0}, {450, 1050}},
        {{1940, 960}, {700, 0}, {540, 960}},
        {{360, 1040}, {0, 100}, {360, 840}},
    };
    for (const auto& [window, topLeft, size] : cases) {
        const PictureArea area = PictureArea::Within(window, {.widestShape = {9, 16}, .tallestShape = {9, 21}});
        EXPECT_EQ(area.topLeft, topLeft) << window.x;
        EXPECT_EQ(area.size, size) << window.x;
    }
}

TEST(FramePacer, SmallDelaysDoNotAddUpAndAStallIsNotMadeGood) {
    // The clock's zero point. Times are handed to the pacer, so the test never waits.
    const FramePacer::Clock::time_point start;
    FramePacer pacer;
    pacer.SetRate(50);
    pacer.Restart(start);
    // Frames come 6 or 25 ms late in turn, the latter by more than a whole frame of 20 ms. Each
    // still counts as 20 ms, and 500 of them end at exactly 10 s.
    for (int frame = 0; frame < 500; ++frame) EXPECT_EQ(pacer.Advance(pacer.Due() + (frame % 2 ? 25ms : 6ms)), 20ms);
    EXPECT_EQ(pacer.Due(), start + 10s);

    // Being a full second late is a stall: this frame takes up the whole second, and the next is
    // an ordinary one, with no burst of frames to catch up.
    EXPECT_EQ(pacer.Advance(start + 11s), 1s);
    EXPECT_EQ(pacer.Advance(start + 11s), 20ms);
}

TEST(SdlDisplay, DrawsOffScreenAtAnySizeAndKeepsPicturesAsPng) {
    constexpr Pixel kWhite{255, 255, 255, 255};
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kBlue{0, 0, 255, 255};
    const auto display = SdlDisplay::CreateOffscreen({20, 30});
    ASSERT_TRUE(display);
    const TextureId texture = display->CreateTexture({1, 1});
    display->UpdateTexture(texture, {0, 0}, {{1, 1}, {kRed}});
    const auto drawRedCorner = [&] {
        // Covers just the corner at the origin, which is the first pixel read back. The last pixel
        // lies in the opposite corner and keeps the blue of the cleared frame.
        const Vertex corner[] = {{{0, 0}, kWhite}, {{9, 0}, kWhite}, {{0, 9}, kWhite}};
        display->BeginFrame({0, 0, 1});
        display->DrawTriangles(texture, corner, std::array{0, 1, 2});
        // The pixels are read before Present, as the content of a back buffer is not defined
        // afterwards.
        Bitmap picture = display->ReadPixels();
        display->Present();
        EXPECT_EQ(picture.pixels.front(), kRed);
        EXPECT_EQ(picture.pixels.back(), kBlue);
        return picture;
    };
    EXPECT_EQ(drawRedCorner().size, IVec2(20, 30));
    // The texture was made before the resize and has to survive it.
    display->ResizeOffscreen({41, 90});
    const Bitmap picture = drawRedCorner();
    EXPECT_EQ(picture.size, IVec2(41, 90));

    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "picture.png";
    EXPECT_FALSE(display->LoadPng(file));
    EXPECT_TRUE(display->SavePng(picture, file));
    // A failed load becomes an empty bitmap, which fails the comparison instead of throwing. PNG
    // is lossless, so the pixels must match exactly.
    EXPECT_EQ(display->LoadPng(file).value_or(Bitmap{}).pixels, picture.pixels);
}

}  // namespace
