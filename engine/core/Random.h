#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// The run's one random source.
namespace Engine::Random {

void Seed(std::uint64_t a_seed);

/// From `a_min` up to but excluding `a_max`; `a_min`, without a draw, when the range is empty.
int Range(int a_min, int a_max);
/// Both bounds included.
float Range(float a_min, float a_max);
/// From 0 to 1, both included.
float Value();
Vec2 InsideUnitCircle();

}  // namespace Engine::Random
