#pragma once

#include <cstdint>

namespace Engine {

enum class EClock {
    Game,      ///< Follows the time scale.
    Unscaled,  ///< Goes on while the game is paused.
    Real,      ///< Goes on even while the game is suspended behind something else, such as an advert.
};

namespace Time {

/// How near a moment counts as reached: frame times do not add up exactly.
inline constexpr double kTolerance = 1e-5;

/// Seconds since the start of the run.
double Now(EClock a_clock = EClock::Game);
/// Seconds that this frame moved the clock.
float Delta(EClock a_clock = EClock::Game);
/// Seconds of game time.
double SinceSceneLoad();
std::uint64_t Frame();

/// A change acts from the next frame on, and survives a scene load.
float Scale();
void SetScale(float a_scale);

/// Stops the game and unscaled clocks without touching the time scale.
void SetSuspended(bool a_suspended);
bool IsSuspended();

/// For the frame loop.
void BeginFrame(double a_seconds);
void MarkSceneLoad();

}  // namespace Time
}  // namespace Engine
