// Measures how often each level template is cleared in time, for the table in docs/levels.md.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "tests/harness/LevelTrial.h"

namespace {

using Testing::LevelTrial;

constexpr const char* kUsage =
    "Usage: clear_rates [--early] [Levels/NAME...]\n"
    "  Plays these templates, or else all, on a hard level with 100 seeds each.\n"
    "  --early  takes a hard level from the start of the game, whose lines are drawn by another rule\n";
constexpr int kUsageError = 2;

constexpr int kEarlyHardLevel = 14;
constexpr int kSeeds = 100;
constexpr int kFewestCleared = 98;

/// Prints the template's row. False when it is cleared too seldom, or when anything went wrong.
bool Measure(const std::string& a_template, int a_level) {
    std::vector<std::uint64_t> lostSeeds;
    int moves = 0;
    double seconds = 0;
    double slowest = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        LevelTrial trial{a_template, {.level = a_level, .seed = seed}};
        const LevelTrial::Result result = trial.Play();
        if (const std::vector<std::string> problems = trial.Problems(); !problems.empty()) {
            fmt::print(stderr, "{}, seed {}: {}\n", a_template, seed, fmt::join(problems, "; "));
            return false;
        }
        if (!result.cleared) {
            lostSeeds.push_back(seed);
            continue;
        }
        moves += result.moves;
        seconds += result.seconds;
        slowest = std::max(slowest, result.seconds);
    }
    const int cleared = kSeeds - static_cast<int>(lostSeeds.size());
    const double wins = std::max(cleared, 1);
    fmt::print("| {} | {} | {:.0f} | {:.0f} | {:.0f} | {} |\n", a_template, cleared, moves / wins, seconds / wins,
               slowest, fmt::join(lostSeeds, ", "));
    std::fflush(stdout);
    return cleared >= kFewestCleared;
}

}  // namespace

int main(int a_count, char** a_words) {
    std::vector<std::string> templates{a_words + 1, a_words + a_count};
    const int level = std::erase(templates, "--early") > 0 ? kEarlyHardLevel : LevelTrial::kHardLevel;
    if (std::ranges::any_of(templates, [](const std::string& a_word) { return a_word.starts_with('-'); })) {
        fmt::print(stderr, kUsage);
        return kUsageError;
    }
    if (templates.empty()) templates = LevelTrial::ShippedTemplates();

    fmt::print("| template | cleared of {} | mean moves | mean seconds | slowest win | seeds lost |\n", kSeeds);
    fmt::print("|---|---|---|---|---|---|\n");
    bool allHold = true;
    for (const std::string& address : templates) allHold &= Measure(address, level);
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
