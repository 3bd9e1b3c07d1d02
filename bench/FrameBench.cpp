// What a frame and a level's load cost, and how cost grows with size.

#include <algorithm>
#include <array>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Usage.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Configs/LevelsConfig.h"
#include "game/Scripts/Gameplay/Generation/LineGenerator.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "tests/allocations/Allocations.h"
#include "tests/harness/BoardPlayer.h"
#include "tests/harness/GameDriver.h"

using namespace Engine;
using namespace Quelbor;
using namespace Testing;

namespace Bench {
namespace {

/// Ten seconds of play, well within a level's time.
constexpr int kFrames = 600;
constexpr int kMovesBeforeMeasuring = 8;

/// A phone's screen at half its pixels, a phone's own, and a tall phone's.
constexpr std::array kScreens{IVec2{540, 960}, IVec2{1080, 1920}, IVec2{1440, 3200}};

GameOptions Drawn(int a_level, IVec2 a_screen = kScreens.front()) {
    return {.level = a_level, .device = {.screenSize = a_screen, .draw = true}};
}

void PlayFrame(TestEngine& a_engine) {
    a_engine.Step();
    a_engine.App().Draw();
}

/// Of one round through the templates, the level that opens with the most vertices.
int FindBusiestLevel() {
    constexpr int kPastTheEarlyLevels = 20;
    GameDriver game{Drawn(kPastTheEarlyLevels)};
    game.WaitUntilReady();
    const auto templates = static_cast<int>(QuelborConfigs::GetLevelsConfig().otherPrefabs.size());
    std::vector<int> vertices;
    for (int level = kPastTheEarlyLevels; level < kPastTheEarlyLevels + templates; ++level) {
        GameDriver::Player().GetUserData().level = level;
        GameDriver::Mode().SaveGame();
        QuelborStatics::LoadScene(QuelborStatics::LevelScene());
        game.WaitUntilReady();
        PlayFrame(game);
        vertices.push_back(Renderer::LastFrame().vertices);
    }
    return kPastTheEarlyLevels + static_cast<int>(std::ranges::max_element(vertices) - vertices.begin());
}

int BusiestLevel() {
    static const int level = FindBusiestLevel();
    return level;
}

/// The busiest level some moves in, with its clock running.
class MidPlay : public GameDriver {
public:
    explicit MidPlay(IVec2 a_screen) : GameDriver(Drawn(BusiestLevel(), a_screen)) {
        EnterLevel();
        BoardPlayer player{*this};
        for (int look = 0; look < kFrames && player.Moves() < kMovesBeforeMeasuring; ++look) player.Act();
        for (int frame = 0; frame < kFrames / 10; ++frame) PlayFrame(*this);
    }
};

void CountLastFrame(benchmark::State& a_state) {
    a_state.counters["draw_calls"] = Renderer::LastFrame().drawCalls;
    a_state.counters["vertices"] = Renderer::LastFrame().vertices;
}

void FrameLevel(benchmark::State& a_state, IVec2 a_screen) {
    MidPlay game{a_screen};
    std::vector<std::int64_t> allocations;
    allocations.reserve(a_state.max_iterations);
    while (a_state.KeepRunning()) {
        const std::int64_t before = Testing::Allocations::Count();
        PlayFrame(game);
        allocations.push_back(Testing::Allocations::Count() - before);
    }
    CountLastFrame(a_state);
    // In most frames nothing starts or ends; in the others a ball blinks, or the clock shows another second.
    std::ranges::sort(allocations);
    a_state.counters["allocations"] = static_cast<double>(allocations[allocations.size() / 2]);
    a_state.counters["frames_allocating"] =
        static_cast<double>(std::ssize(allocations) - std::ranges::count(allocations, 0));
    a_state.counters["level"] = BusiestLevel();
}

void FrameReplay(benchmark::State& a_state, IVec2 a_screen) {
    const MidPlay game{a_screen};
    while (a_state.KeepRunning()) Renderer::RepeatFrame();
    CountLastFrame(a_state);
}

/// Both kinds of frame in turn, so that whatever else the machine is doing weighs on them alike.
void FrameRatio(benchmark::State& a_state, IVec2 a_screen) {
    MidPlay game{a_screen};
    double levelMs = 0;
    double replayMs = 0;
    while (a_state.KeepRunning()) {
        const double start = Usage::ThreadMs();
        PlayFrame(game);
        const double between = Usage::ThreadMs();
        Renderer::RepeatFrame();
        levelMs += between - start;
        replayMs += Usage::ThreadMs() - between;
    }
    a_state.counters["level_to_replay"] = levelMs / replayMs;
}

/// From the lobby of a game that has just started, so no template of the level has been read and no picture drawn.
void LoadLevel(benchmark::State& a_state, IVec2 a_screen) {
    const GameOptions options = Drawn(BusiestLevel(), a_screen);
    while (a_state.KeepRunning()) {
        a_state.PauseTiming();
        std::optional<GameDriver> game{options};
        game->WaitUntilReady();
        PlayFrame(*game);
        a_state.ResumeTiming();

        Scenes::Load(QuelborStatics::LevelScene());
        PlayFrame(*game);
        while (!GameDriver::Mode().IsInitialized()) PlayFrame(*game);
        // The balls have their flags a frame later.
        PlayFrame(*game);

        a_state.PauseTiming();
        game.reset();
        a_state.ResumeTiming();
    }
}

/// Small sprites all over the screen, in mixed order, which all move in every frame.
void FrameObjects(benchmark::State& a_state) {
    constexpr int kOrders = 100;
    TestEngine engine{{.draw = true}};
    engine.Build(R"({"Camera": {}})");
    SceneObject& swarm = engine.Build("{}");
    SceneObject& first = engine.Build(R"({"scale": 0.05, "SpriteRenderer": {"sprite": "Flags_0[SE]"}})", &swarm);
    while (swarm.ChildCount() < a_state.range()) {
        SceneObject& copy = first.Clone(&swarm);
        copy.SetLocalPosition({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f), 0});
        copy.Get<SpriteRenderer>()->SetSortingOrder(Random::Range(0, kOrders));
    }
    PlayFrame(engine);
    while (a_state.KeepRunning()) {
        swarm.Rotate({0, 0, 1}, ESpace::Self);
        PlayFrame(engine);
    }
    CountLastFrame(a_state);
    a_state.SetComplexityN(a_state.range());
}

void Generate(benchmark::State& a_state) {
    constexpr int kHardLevel = 24;
    constexpr int kShelves = 15;
    const TestEngine engine;
    DifficultyData difficulty = DifficultyData::ForLevel(kHardLevel);
    difficulty.uids = static_cast<int>(a_state.range());
    while (a_state.KeepRunning()) benchmark::DoNotOptimize(LineGenerator{difficulty, kShelves}.GenerateData());
    a_state.SetComplexityN(a_state.range());
}

/// Each size on its own, as "Frame/Level/1080x1920", so that a filter picks one; a size's frames run beside each
/// other.
const bool kAtEachScreen = [] {
    const auto add = [](IVec2 a_screen, const char* a_name, void (*a_function)(benchmark::State&, IVec2),
                        int a_iterations, benchmark::TimeUnit a_unit) {
        benchmark::RegisterBenchmark(fmt::format("{}/{}x{}", a_name, a_screen.x, a_screen.y).c_str(), a_function,
                                     a_screen)
            ->Iterations(a_iterations)
            ->Unit(a_unit);
    };
    for (const IVec2 screen : kScreens) {
        add(screen, "Frame/Level", FrameLevel, kFrames, benchmark::kMicrosecond);
        add(screen, "Frame/Replay", FrameReplay, kFrames, benchmark::kMicrosecond);
        add(screen, "Frame/Ratio", FrameRatio, kFrames, benchmark::kMicrosecond);
    }
    for (const IVec2 screen : kScreens) add(screen, "Load/Level", LoadLevel, 5, benchmark::kMillisecond);
    return true;
}();

BENCHMARK(FrameObjects)
    ->Name("Frame/Objects")
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Generate)->Arg(30)->Arg(300)->Arg(3'000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
