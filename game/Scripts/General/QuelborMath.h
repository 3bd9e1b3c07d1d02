#pragma once

#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

/// The shared helpers that need no scene: lists, numbers and vectors.
namespace Quelbor::QuelborStatics {

template <std::ranges::random_access_range List>
void Swap(List& a_list, int a_left, int a_right) {
    std::ranges::swap(a_list[a_left], a_list[a_right]);
}

/// Fisher-Yates from the back, with one draw for each element but the first.
template <std::ranges::random_access_range List>
void Shuffle(List& a_list) {
    for (int count = static_cast<int>(std::ssize(a_list)); count > 1; --count) {
        Swap(a_list, Engine::Random::Range(0, count), count - 1);
    }
}

/// A default value for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetSafeOrLast(const List& a_list, int a_index) {
    if (std::empty(a_list)) return {};
    return a_index >= 0 && a_index < std::ssize(a_list) ? a_list[a_index] : *std::rbegin(a_list);
}

inline Engine::Vec3 ToVector3(Engine::Vec2 a_vector) {
    return {a_vector, 0};
}

inline Engine::Vec2 ToVector2(Engine::Vec3 a_vector) {
    return a_vector;
}

bool AlmostZero(Engine::Vec3 a_vector);

/// "123456" is "123.4K": cut, never rounded. No digits give "-1".
std::string GetBigNumWithPrefix(std::string_view a_digits, bool a_useSpace = true);
/// An amount as counters and prices show it, without the blank.
std::string ShortAmount(int a_amount);
/// Rounded up.
std::string ToPercent(float a_value, bool a_addSymbol = true);

int SumToThis(int a_last);
int Fibonacci(int a_term);
int FibonacciExtra(int a_term, int a_first = 1, int a_second = 1, float a_coeff = 1);
/// A negative exponent gives the base.
double Pow(double a_base, int a_exp);

/// At that distance from the position in a random direction, kept inside a square field around the origin.
Engine::Vec3 SpawnPos(float a_fieldSize, Engine::Vec3 a_position, float a_radius = 1);
/// Anywhere in the field.
Engine::Vec3 SpawnPos(float a_fieldSize);
/// From 0 to the level, both included, avoiding `a_exclude` for up to ten attempts.
int GetRandomIndex(int a_level, int a_exclude = -1, int a_attempt = 0);
bool CanBeUpgraded(int a_itemLevel, std::string_view a_id, int a_gameLevel, int& o_levelToBeUp);

}  // namespace Quelbor::QuelborStatics
