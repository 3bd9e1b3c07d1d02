#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Testing {

/// Random choices that leave the game's own draws alone, and are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t a_seed) : m_random(a_seed) {}

    int Below(std::size_t a_limit) { return static_cast<int>(m_random() % a_limit); }
    bool OneIn(int a_cases) { return Below(a_cases) == 0; }

    template <class List>
    auto AnyOf(const List& a_list) {
        return a_list[Below(std::size(a_list))];
    }

private:
    std::mt19937_64 m_random;
};

}  // namespace Testing
