// The real game in a process of its own, beside a bare window on the same driver.

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/ProbedProgram.h"
#include "bench/Usage.h"

using namespace std::chrono_literals;

namespace Bench {
namespace {

/// By then a new player's game has booted into the first level.
constexpr int kFramesToSettle = 240;
constexpr const char* kEndedEarly = "A program ended early";

/// The quickest of the starts so far: other work on the machine only ever adds time.
struct Start {
    bool Measure(const char* a_program) {
        const auto start = std::chrono::steady_clock::now();
        const ProbedProgram program{a_program};
        for (double* best : {&firstFrameMs, &secondFrameMs}) {
            if (!program.WaitForFrames(1)) return false;
            *best = std::min<double>(*best, (std::chrono::steady_clock::now() - start) / 1.0ms);
        }
        return true;
    }

    double firstFrameMs = std::numeric_limits<double>::max();
    double secondFrameMs = std::numeric_limits<double>::max();
};

/// The game's first frame is a plain colour, like the bare window's. Its second is the whole boot screen.
void FirstFrame(benchmark::State& a_state) {
    Start game;
    Start bare;
    while (a_state.KeepRunning()) {
        if (!game.Measure(GAME_PROGRAM) || !bare.Measure(BARE_WINDOW_PROGRAM))
            return a_state.SkipWithError(kEndedEarly);
    }
    a_state.counters["bare_ms"] = bare.firstFrameMs;
    a_state.counters["plain_to_bare"] = game.firstFrameMs / bare.firstFrameMs;
    a_state.counters["boot_screen_to_bare"] = game.secondFrameMs / bare.firstFrameMs;
}

/// Both windows of the size given, which a screen of many pixels draws with larger pictures and pages.
void Memory(benchmark::State& a_state, const char* a_windowSize) {
    while (a_state.KeepRunning()) {
        for (const auto& [name, file] : {std::pair{"game_MiB", GAME_PROGRAM}, {"bare_MiB", BARE_WINDOW_PROGRAM}}) {
            const ProbedProgram program{file, a_windowSize};
            if (!program.WaitForFrames(kFramesToSettle)) return a_state.SkipWithError(kEndedEarly);
            a_state.counters[name] = Usage::ResidentMiB(program.Id());
        }
    }
    a_state.counters["more_MiB"] = a_state.counters["game_MiB"] - a_state.counters["bare_MiB"];
}

void Unfocused(benchmark::State& a_state) {
    const ProbedProgram game{GAME_PROGRAM};
    if (!game.WaitForFrames(kFramesToSettle)) return a_state.SkipWithError(kEndedEarly);
    game.TakeFocusAway();
    std::this_thread::sleep_for(1s);
    const double before = Usage::ProcessMs(game.Id());
    while (a_state.KeepRunning()) std::this_thread::sleep_for(1s);
    a_state.counters["cpu_ms_per_s"] = {Usage::ProcessMs(game.Id()) - before, benchmark::Counter::kAvgIterations};
}

BENCHMARK(FirstFrame)->Name("Process/FirstFrame")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memory, , "540x960")->Name("Process/Memory/540x960")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Memory, , "1080x1920")->Name("Process/Memory/1080x1920")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Memory, , "1440x3200")->Name("Process/Memory/1440x3200")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Unfocused)->Name("Process/Unfocused")->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
