#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tavrik {

/// The nearest `int`: amounts stop at its bounds and never wrap around.
constexpr int Saturate(std::int64_t a_value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a_value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a_left, int a_right) {
    return Saturate(std::int64_t{a_left} + a_right);
}

constexpr int SaturatingSubtract(int a_left, int a_right) {
    return Saturate(std::int64_t{a_left} - a_right);
}

constexpr int SaturatingMultiply(int a_left, int a_right) {
    return Saturate(std::int64_t{a_left} * a_right);
}

/// Cuts the fraction off; what is not a number gives 0.
constexpr int SaturatingCast(double a_value) {
    using Limits = std::numeric_limits<int>;
    return a_value != a_value ? 0 : static_cast<int>(std::clamp<double>(a_value, Limits::min(), Limits::max()));
}

}  // namespace Tavrik
