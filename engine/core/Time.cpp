/*
 * Keeps the run's three clocks, which move only in BeginFrame, so that all readers within a frame
 * get the same time. The frame's length is first clamped, then dropped to 0 for two of the clocks
 * while suspended, and last scaled for the game clock. All of it lives in one PerRun state.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <array>

#include "engine/core/PerRun.h"

namespace Engine::Time {
namespace {

constexpr double kLongestFrame = 0.25;

struct Clock {
    void Advance(double a_seconds) {
        now += a_seconds;
        delta = static_cast<float>(a_seconds);
    }

    double now = 0;
    float delta = 0;
};

struct State {
    // The enumerator's number is the index, so the array needs one clock for each EClock.
    Clock& operator[](EClock a_clock) { return clocks[static_cast<std::size_t>(a_clock)]; }

    std::array<Clock, 3> clocks;
    double sceneLoadedAt = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    bool suspended = false;
};

}  // namespace

double Now(EClock a_clock) {
    return PerRun<State>()[a_clock].now;
}

float Delta(EClock a_clock) {
    return PerRun<State>()[a_clock].delta;
}

double SinceSceneLoad() {
    return Now() - PerRun<State>().sceneLoadedAt;
}

std::uint64_t Frame() {
    return PerRun<State>().frame;
}

float Scale() {
    return PerRun<State>().scale;
}

void SetScale(float a_scale) {
    PerRun<State>().scale = std::max(a_scale, 0.0f);
}

void SetSuspended(bool a_suspended) {
    PerRun<State>().suspended = a_suspended;
}

bool IsSuspended() {
    return PerRun<State>().suspended;
}

void BeginFrame(double a_seconds) {
    State& state = PerRun<State>();
    // A hitch of 2 s moves even the real clock by just 0.25 s, and a negative time counts as 0.
    const double real = std::clamp(a_seconds, 0.0, kLongestFrame);
    const double unscaled = state.suspended ? 0 : real;
    state[EClock::Real].Advance(real);
    state[EClock::Unscaled].Advance(unscaled);
    state[EClock::Game].Advance(unscaled * state.scale);
    ++state.frame;
}

void MarkSceneLoad() {
    PerRun<State>().sceneLoadedAt = Now();
}

}  // namespace Engine::Time
