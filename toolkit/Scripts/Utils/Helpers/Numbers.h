#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Tavrik {

namespace ExtensionMethods {

/// From `a_value - a_delta` up to but excluding `a_value + a_delta`, and at least 1.
int RandomNear(int a_value, int a_delta);
/// Distinct numbers from `a_min` up to but excluding `a_max`. None when the range holds too few, the whole range in
/// order when it holds just enough, and otherwise as many as a hundred draws find.
std::vector<int> RndNums(int a_min, int a_max, int a_amount);

/// Rounded down: 0.256 is "25%".
std::string ToPercent(float a_value, bool a_addSymbol);
/// Cuts a string of digits short: "1234" is "1.23K" and "1234567" is "1.2M".
std::string GetBigNumWithPrefix(std::string_view a_bigNumString, bool a_useSpace);

}  // namespace ExtensionMethods

namespace Utils {

constexpr bool InRange(int a_value, int a_minInclusive, int a_maxInclusive) {
    return a_value >= a_minInclusive && a_value <= a_maxInclusive;
}

/// From one range to another, without clamping.
float Remap(float a_value, float a_oldA, float a_oldB, float a_newA, float a_newB);
float Remap(float a_value, Engine::Vec2 a_from, Engine::Vec2 a_to, bool a_clamped);

}  // namespace Utils

}  // namespace Tavrik
