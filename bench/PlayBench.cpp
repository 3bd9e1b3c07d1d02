// The whole game, played by touches through the lobby, the windows and the levels.

#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/Usage.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "tests/harness/SeededRun.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

using namespace Engine;
using namespace Quelbor;
using namespace Testing;

namespace Bench {
namespace {

// Compared with the thread's CPU time, so time spent waiting does not count. The counter
// "over_16_ms" repeats the number in its name, so the two must change together.
constexpr double kLongestFrameMs = 16;
constexpr int kFirstGeneratedLevel = 9;

/// Draws every frame of a game and keeps the dearest. The simulated player's own thinking counts too.
class FrameWatch : public Tracked {
public:
    explicit FrameWatch(TestEngine& a_engine) { a_engine.e_onFrameEnded.Subscribe(*this, &FrameWatch::OnFrameEnded); }

    // The worst and highest figures cover the watch's whole life, but the atlas pages, the
    // pictures read again and the atlas size come from the last frame's statistics alone.
    void Report(benchmark::State& a_state) const {
        a_state.counters["worst_ms"] = m_worstMs;
        a_state.counters["over_16_ms"] = m_longFrames;
        a_state.counters["worst_loading_ms"] = m_worstLoadingMs;
        a_state.counters["frames"] = m_frames;
        a_state.counters["draw_calls"] = m_mostDrawCalls;
        a_state.counters["atlas_pages"] = Renderer::LastFrame().atlasPages;
        a_state.counters["read_again"] = Renderer::LastFrame().picturesReadAgain;
        // Four bytes a pixel: an atlas of 1024 x 1024 pixels comes to 4 MiB.
        a_state.counters["atlas_MiB"] = static_cast<double>(Renderer::LastFrame().atlasPixels) * 4 / (1 << 20);
        a_state.counters["most_held_share"] = m_mostHeldShare;
    }

private:
    // A frame's cost runs from the end of the previous call to just after the drawing, so it takes
    // in the game's step, the simulated touches and the picture.
    void OnFrameEnded() {
        Renderer::DrawFrame();
        const double ms = Usage::ThreadMs() - m_frameStart;
        ++m_frames;
        const Renderer::Statistics drawn = Renderer::LastFrame();
        m_mostDrawCalls = std::max(m_mostDrawCalls, drawn.drawCalls);
        // With no atlas pixels, zero by zero is not a number. std::max then returns its first
        // argument, so the running value has to stay first.
        m_mostHeldShare = std::max(m_mostHeldShare,
                                   static_cast<double>(drawn.atlasPixelsHeld) / static_cast<double>(drawn.atlasPixels));
        // Readiness is asked at the frame's end, so a frame in which loading finishes counts as
        // play. Loading frames have a maximum of their own and are never counted as long.
        if (GameDriver::IsReady()) {
            m_worstMs = std::max(m_worstMs, ms);
            if (ms > kLongestFrameMs) ++m_longFrames;
        } else {
            m_worstLoadingMs = std::max(m_worstLoadingMs, ms);
        }
        // Read anew rather than reusing the earlier reading, so that the bookkeeping above is not
        // charged to the next frame.
        m_frameStart = Usage::ThreadMs();
    }

    double m_frameStart = Usage::ThreadMs();
    double m_worstMs = 0;
    double m_worstLoadingMs = 0;
    int m_longFrames = 0;
    int m_frames = 0;
    int m_mostDrawCalls = 0;
    double m_mostHeldShare = 0;
};

// Reports just the first problem, which marks the whole benchmark as failed.
void FailOnProblems(benchmark::State& a_state, const SeededRun& a_run) {
    if (!a_run.Problems().empty()) a_state.SkipWithError(a_run.Problems().front().c_str());
}

void TapInTurn(GameDriver& a_game, std::initializer_list<const char*> a_buttons) {
    constexpr double kLookSeconds = 0.7;
    for (const char* button : a_buttons) {
        a_game.TapWhenReady(button);
        a_game.Advance(kLookSeconds);
    }
}

/// A look at everything in the lobby in English, a change to Chinese, whose glyphs are many and large, a look at
/// some windows again, and then some levels.
void WorstFrame(benchmark::State& a_state, IVec2 a_screen) {
    constexpr int kLevels = 3;
    constexpr double kLookSeconds = 0.7;
    SeededRun run{
        {.fromLevel = kFirstGeneratedLevel, .device = {.screenSize = a_screen, .language = "en", .draw = true}}};
    QuelborStatics::LoadScene(QuelborStatics::LobbyScene());
    // Declared after the run, so it is destroyed first, while the game it listens to still exists.
    const FrameWatch watch{run.Game()};
    while (a_state.KeepRunning()) {
        TapInTurn(run.Game(), {"ShopButton", "LeaderboardButton", "HomeButton", "SettingsButton", "CloseButton",
                               "ProfileButton", "CloseButton"});
        Tavrik::Locale::Get()->ChangeLanguage(Tavrik::Constants::ELang::ZH);
        run.Game().Advance(kLookSeconds);
        TapInTurn(run.Game(), {"SettingsButton", "CloseButton", "ShopButton", "HomeButton", "PlayButton", "StartButton",
                               "PauseButton", "ResumeButton", "WandButton", "CloseButton"});
        for (int level = 0; level < kLevels; ++level) run.PlayNextLevel();
    }
    watch.Report(a_state);
    FailOnProblems(a_state, run);
}

/// Draws a few frames a second, which fills the atlas and the caches as all of them would.
void Memory(benchmark::State& a_state) {
    constexpr int kFramesPerPicture = 30;
    constexpr int kLevels = 200;
    // Gives four readings, after levels 50, 100, 150 and 200.
    constexpr int kLevelsPerReading = 50;
    SeededRun run{{.device = {.draw = true}}};
    run.Game().e_onFrameEnded.Subscribe(run, [] {
        if (Time::Frame() % kFramesPerPicture == 0) Renderer::DrawFrame();
    });
    while (a_state.KeepRunning()) {
        for (int level = 1; level <= kLevels; ++level) {
            run.PlayNextLevel();
            if (level % kLevelsPerReading != 0) continue;
            // The whole process is measured, including what earlier benchmarks left in it, so the
            // growth between readings says more than one alone. Padding to "050" keeps the
            // counters, which are sorted by name, in the order of the levels.
            a_state.counters[fmt::format("MiB_at_{:03}", level)] = Usage::ResidentMiB();
        }
    }
    FailOnProblems(a_state, run);
}

/// With the board checked after every frame, as in `autoplay`.
void Headless(benchmark::State& a_state) {
    SeededRun run{{.fromLevel = kFirstGeneratedLevel}};
    while (a_state.KeepRunning()) run.PlayNextLevel();
    // The library divides a rate by the measured seconds: 600 seconds on this clock in 2 measured
    // ones show as 300.
    a_state.counters["times_real_time"] = {Time::Now(EClock::Real), benchmark::Counter::kIsRate};
    FailOnProblems(a_state, run);
}

// One pass is a whole session. A second would go on from the state the first left, and in Memory
// would overwrite its readings.
void Once(benchmark::internal::Benchmark* a_benchmark) {
    a_benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(WorstFrame, , {540, 960})->Name("Play/WorstFrame/540x960")->Apply(Once);
BENCHMARK_CAPTURE(WorstFrame, , {1080, 1920})->Name("Play/WorstFrame/1080x1920")->Apply(Once);
BENCHMARK_CAPTURE(WorstFrame, , {1440, 3200})->Name("Play/WorstFrame/1440x3200")->Apply(Once);
BENCHMARK(Memory)->Name("Play/Memory")->Apply(Once);
// All 30 iterations share one run, so each plays the next level and the time shown is per level.
BENCHMARK(Headless)->Name("Play/Headless")->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
