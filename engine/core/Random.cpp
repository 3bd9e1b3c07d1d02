#include "engine/core/Random.h"

#include <random>

#include "engine/core/PerRun.h"

namespace Engine::Random {
namespace {

// The standard distributions differ between libraries, so the bits are mapped here: a seed means the same everywhere.
struct Source {
    std::mt19937_64 bits{std::random_device{}()};
};

}  // namespace

void Seed(std::uint64_t a_seed) {
    PerRun<Source>().bits.seed(a_seed);
}

int Range(int a_min, int a_max) {
    if (a_max <= a_min) return a_min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{a_max} - a_min);
    return static_cast<int>(a_min + static_cast<std::int64_t>(PerRun<Source>().bits() % count));
}

float Range(float a_min, float a_max) {
    return std::lerp(a_min, a_max, Value());
}

float Value() {
    constexpr int kSteps = 1 << 24;  // As many as a float tells apart below 1.
    return static_cast<float>(Range(0, kSteps + 1)) / kSteps;
}

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, glm::two_pi<float>());
    return radius * Vec2{std::cos(angle), std::sin(angle)};
}

}  // namespace Engine::Random
