/*
 * Draws bounded random integers, shortens numbers for display and maps values linearly between
 * ranges. The integer arithmetic goes through the saturating helpers, so extreme arguments stop at
 * the bounds of `int` instead of overflowing. The functions keep no state of their own; the random
 * ones draw from the engine's generator.
 */
#include "toolkit/Scripts/Utils/Helpers/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

// The floors of 1 and 2 keep the range from being empty when the value is low: -5 with a delta of
// 2 draws from 1 up to 2, which leaves only 1.
int ExtensionMethods::RandomNear(int a_value, int a_delta) {
    return Engine::Random::Range(std::max(SaturatingSubtract(a_value, a_delta), 1),
                                 std::max(SaturatingAdd(a_value, a_delta), 2));
}

std::vector<int> ExtensionMethods::RndNums(int a_min, int a_max, int a_amount) {
    constexpr int kMaxDraws = 100;
    const int choice = SaturatingSubtract(a_max, a_min);
    std::vector<int> numbers;
    if (a_amount < 1 || choice < a_amount) return numbers;
    // The filled list already has the wanted size, so the loop below does not run.
    if (choice == a_amount) {
        numbers.resize(a_amount);
        std::iota(numbers.begin(), numbers.end(), a_min);
    }
    // Repeats cost a draw too, so the limit ends the search even when free numbers are scarce, and
    // the result may be shorter than asked.
    for (int draw = 0; draw < kMaxDraws && std::ssize(numbers) < a_amount; ++draw) {
        const int number = Engine::Random::Range(a_min, a_max);
        if (std::ranges::count(numbers, number) == 0) numbers.push_back(number);
    }
    return numbers;
}

std::string ExtensionMethods::ToPercent(float a_value, bool a_addSymbol) {
    return std::to_string(SaturatingCast(std::floor(a_value * 100))) + (a_addSymbol ? "%" : "");
}

std::string ExtensionMethods::GetBigNumWithPrefix(std::string_view a_bigNumString, bool a_useSpace) {
    constexpr std::array kSuffixes{"",   "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF", "AG",
                                   "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR"};
    constexpr std::size_t kGroup = 3;
    if (a_bigNumString.empty()) return "-1";

    // Subtracting 1 keeps one to three digits in front: "123456" has 5 / 3 = 1 group and gives
    // "123.4K".
    const std::size_t groups = (a_bigNumString.size() - 1) / kGroup;
    const std::size_t leading = a_bigNumString.size() - groups * kGroup;
    std::string text{a_bigNumString.substr(0, leading)};
    const std::size_t decimals = a_bigNumString.size() == kGroup + 1 ? 2 : 1;
    if (groups > 0) text.append(".").append(a_bigNumString.substr(leading, decimals));
    if (a_useSpace) text += ' ';
    // The suffixes reach 22 groups, which is 69 digits; longer numbers get the fallback.
    return text + (groups < kSuffixes.size() ? kSuffixes[groups] : " o_O");
}

// The two old bounds must differ, as their distance is the divisor.
float Utils::Remap(float a_value, float a_oldA, float a_oldB, float a_newA, float a_newB) {
    return (a_value - a_oldA) / (a_oldB - a_oldA) * (a_newB - a_newA) + a_newA;
}

float Utils::Remap(float a_value, Engine::Vec2 a_from, Engine::Vec2 a_to, bool a_clamped) {
    const float value = Remap(a_value, a_from.x, a_from.y, a_to.x, a_to.y);
    if (!a_clamped) return value;
    return value < a_to.x ? a_to.x : std::min(value, a_to.y);
}

}  // namespace Tavrik
