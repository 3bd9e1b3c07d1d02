/*
 * Free helpers that turn amounts into short text, compute sums and sequences, and pick random
 * points and indices. They keep nothing between calls, apart from drawing on the engine's random
 * source. Sums that could pass the int range are worked out in double and brought back through
 * SaturatingCast.
 */
#include "game/Scripts/General/QuelborMath.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "toolkit/Scripts/Utils/Saturating.h"

namespace Quelbor::QuelborStatics {

using namespace Engine;
using namespace Tavrik;

bool AlmostZero(Vec3 a_vector) {
    // Compared with the squared length, which saves a square root; the limit matches a length of
    // about 0.0003.
    constexpr float kSquaredTolerance = 1e-7f;
    return glm::dot(a_vector, a_vector) < kSquaredTolerance;
}

std::string GetBigNumWithPrefix(std::string_view a_digits, bool a_useSpace) {
    constexpr std::array kSuffixes{"", "K", "M", "B", "T", "A", "Q", "P"};
    constexpr int kGroup = 3;
    if (a_digits.empty()) return "-1";

    // The empty case has to leave first, because size - 1 would wrap. "1234567" gives 2 full
    // groups and 1 leading digit, so "1.2M"; "999" gives no group and stays "999".
    const int fullGroups = static_cast<int>(a_digits.size() - 1) / kGroup;
    const std::size_t leading = (a_digits.size() - 1) % kGroup + 1;
    std::string text{a_digits.substr(0, leading)};
    if (fullGroups > 0) text += {'.', a_digits[leading]};
    if (a_useSpace) text += ' ';
    // Numbers with more groups than there are suffixes keep the last suffix.
    return text + GetSafeOrLast(kSuffixes, fullGroups);
}

std::string ShortAmount(int a_amount) {
    return GetBigNumWithPrefix(std::to_string(a_amount), false);
}

std::string ToPercent(float a_value, bool a_addSymbol) {
    return fmt::format("{}{}", SaturatingCast(std::ceil(a_value * 100)), a_addSymbol ? "%" : "");
}

int SumToThis(int a_last) {
    // The 1.0 makes the product a double, so a large a_last cannot overflow an int before the
    // cast. 4 gives 10.
    return a_last <= 0 ? 0 : SaturatingCast(a_last * (a_last + 1.0) / 2);
}

int Fibonacci(int a_term) {
    return FibonacciExtra(a_term);
}

int FibonacciExtra(int a_term, int a_first, int a_second, float a_coeff) {
    if (a_term < 3) return a_term == 2 ? a_second : a_first;
    for (int step = 2; step < a_term; ++step) {
        // a_first holds the newest term and a_second the one before it. With the default seeds,
        // term 5 passes through 2 and 3 to 5.
        a_second = std::exchange(a_first, SaturatingCast(static_cast<double>(a_first) + a_second));
    }
    return SaturatingCast(static_cast<double>(a_first) * a_coeff);
}

double Pow(double a_base, int a_exp) {
    return a_exp < 0 ? a_base : std::pow(a_base, a_exp);
}

Vec3 SpawnPos(float a_fieldSize, Vec3 a_position, float a_radius) {
    constexpr float kNoDirection = 1e-5f;
    const Vec2 point = Random::InsideUnitCircle();
    // Normalising a point at the centre would divide by zero; such a draw leaves the position as
    // it was, apart from the clamp.
    const Vec2 direction = glm::length(point) > kNoDirection ? glm::normalize(point) : Vec2{0};
    // Each axis is clamped by itself, so near an edge the result can be closer than a_radius. A
    // field of 10 allows -5 to 5, and z becomes 0.
    return ToVector3(glm::clamp(ToVector2(a_position) + direction * a_radius, -a_fieldSize / 2, a_fieldSize / 2));
}

Vec3 SpawnPos(float a_fieldSize) {
    const auto coordinate = [a_fieldSize] {
        const float distance = Random::Range(0.0f, a_fieldSize / 2);
        return Random::Value() > 0.5f ? distance : -distance;
    };
    return {coordinate(), coordinate(), 0};
}

int GetRandomIndex(int a_level, int a_exclude, int a_attempt) {
    constexpr int kAttempts = 10;
    // With only the excluded index left to choose, drawing again would be pointless.
    if (a_level <= 0 && a_level == a_exclude) return a_level;
    for (; a_attempt < kAttempts; ++a_attempt) {
        const int index = Random::Range(0, SaturatingCast(a_level + 1.0));
        if (index != a_exclude) return index;
    }
    // After the last attempt the level is returned untested, so it can be a_exclude itself.
    return a_level;
}

bool CanBeUpgraded(int a_itemLevel, std::string_view /*a_id*/, int a_gameLevel, int& o_levelToBeUp) {
    constexpr int kEarlyLevels = 5;
    constexpr double kLevelsPerUpgrade = 4;
    if (a_gameLevel < kEarlyLevels) {
        o_levelToBeUp = a_gameLevel + 1;
        return a_gameLevel >= a_itemLevel;
    }
    // o_levelToBeUp is written on both paths, whatever the result. From game level 5 on, an item
    // of level 2 needs game level 8.
    o_levelToBeUp = SaturatingCast(kLevelsPerUpgrade * a_itemLevel);
    return a_gameLevel >= o_levelToBeUp;
}

}  // namespace Quelbor::QuelborStatics
