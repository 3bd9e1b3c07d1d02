// Measures how often each level template is cleared in time, for the table in docs/levels.md.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/ranges.h>

#include "tests/harness/LevelTrial.h"

namespace {

using Testing::BoardPlayer;
using Testing::LevelTrial;

constexpr const char* kUsage =
    "Usage: clear_rates [--early | --first] [--blind] [--seeds N] [Levels/NAME...]\n"
    "  Plays these templates, or else all, on a hard level with 100 seeds each.\n"
    "  --early  takes a hard level from the start of the game, whose lines are drawn by another rule\n"
    "  --first  takes each template's own first level\n"
    "  --blind  plays without seeing the flag behind a question mark\n"
    "  --seeds  plays that many seeds instead\n";
constexpr int kUsageError = 2;

constexpr int kEarlyHardLevel = 14;
constexpr int kSeeds = 100;
/// Of every hundred seeds, for a player who sees through question marks and for one who does not.
constexpr int kFewestClearedSeeing = 98;
constexpr int kFewestClearedBlind = 90;

struct Options {
    enum class ELevel { Hard, EarlyHard, First };

    ELevel level = ELevel::Hard;
    BoardPlayer::ESight sight = BoardPlayer::ESight::Seeing;
    int seeds = kSeeds;
    std::vector<std::string> templates;
};

std::optional<Options> Parse(const std::vector<std::string>& a_words) {
    Options options;
    for (auto word = a_words.begin(); word != a_words.end(); ++word) {
        if (*word == "--early") {
            options.level = Options::ELevel::EarlyHard;
        } else if (*word == "--first") {
            options.level = Options::ELevel::First;
        } else if (*word == "--blind") {
            options.sight = BoardPlayer::ESight::Blind;
        } else if (*word == "--seeds" && std::next(word) != a_words.end()) {
            const std::string& count = *++word;
            const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), options.seeds);
            if (error != std::errc{} || end != count.data() + count.size() || options.seeds < 1) return std::nullopt;
        } else if (word->starts_with('-')) {
            return std::nullopt;
        } else {
            options.templates.push_back(*word);
        }
    }
    return options;
}

/// Prints the template's row. False when it is cleared too seldom, or when anything went wrong.
bool Measure(const std::string& a_template, int a_level, const Options& a_options) {
    std::vector<std::uint64_t> lostSeeds;
    int moves = 0;
    double seconds = 0;
    double slowest = 0;
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(a_options.seeds); ++seed) {
        LevelTrial trial{a_template, {.level = a_level, .seed = seed}};
        const LevelTrial::Result result = trial.Play(a_options.sight);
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
    const int cleared = a_options.seeds - static_cast<int>(lostSeeds.size());
    const double wins = std::max(cleared, 1);
    fmt::print("| {} | {} | {} | {:.0f} | {:.0f} | {:.0f} | {} |\n", a_level, a_template, cleared, moves / wins,
               seconds / wins, slowest, fmt::join(lostSeeds, ", "));
    std::fflush(stdout);
    const int fewest = a_options.sight == BoardPlayer::ESight::Blind ? kFewestClearedBlind : kFewestClearedSeeing;
    return cleared * kSeeds >= fewest * a_options.seeds;
}

}  // namespace

int main(int a_count, char** a_words) {
    std::optional<Options> options = Parse({a_words + 1, a_words + a_count});
    if (!options) {
        fmt::print(stderr, kUsage);
        return kUsageError;
    }
    const std::vector<std::string> shipped = LevelTrial::ShippedTemplates();
    if (options->templates.empty()) options->templates = shipped;

    fmt::print("| level | template | cleared of {} | mean moves | mean seconds | slowest win | seeds lost |\n",
               options->seeds);
    fmt::print("|---|---|---|---|---|---|---|\n");
    bool allHold = true;
    for (const std::string& address : options->templates) {
        int level = options->level == Options::ELevel::EarlyHard ? kEarlyHardLevel : LevelTrial::kHardLevel;
        if (options->level == Options::ELevel::First) {
            const auto place = std::ranges::find(shipped, address);
            if (place == shipped.end()) {
                fmt::print(stderr, "{} is not among the configured templates, so it has no first level\n", address);
                return kUsageError;
            }
            level = static_cast<int>(place - shipped.begin());
        }
        allHold &= Measure(address, level, *options);
    }
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
