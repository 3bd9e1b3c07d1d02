// Measures how often each level template, or each level as the game builds it, is cleared in time, for the tables in
// docs/levels.md.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/ranges.h>

#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/General/TheGameMode.h"
#include "tests/harness/LevelTrial.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace {

using Testing::BoardPlayer;
using Testing::LevelTrial;

// Turns the command line into Options, then plays the same run of seeds on each chosen template or
// level and prints one row for each. MeasureTemplates and MeasureLevels choose what to play,
// Measure plays the seeds and gathers the figures, and HoldsFloor judges them. A problem in any
// trial ends the whole measurement at once, while too few clears let the remaining rows be
// measured and show in the exit status.
constexpr const char* kUsage =
    "Usage: clear_rates [--early | --first | --levels A-B] [--blind] [--continue] [--seeds N] [--json]\n"
    "                   [Levels/NAME...]\n"
    "  Plays these templates, or else all, on a hard level with 100 seeds each.\n"
    "  --early     takes a hard level from the start of the game, whose lines are drawn by another rule\n"
    "  --first     takes each template's own first level\n"
    "  --levels    plays the levels A to B instead, each with its own template, as the game builds them, and ends\n"
    "              with the mean of the hard levels and of the others\n"
    "  --blind     plays without seeing the flag behind a question mark\n"
    "  --continue  pays for more time, once, when the time runs out\n"
    "  --seeds     plays that many seeds instead\n"
    "  --json      with --levels, prints a JSON object for each level instead of a table\n";
constexpr int kUsageError = 2;

constexpr int kEarlyHardLevel = 14;
// Both the default number of seeds and the scale of the two floors below. With 200 here, a floor
// of 98 would ask for 49 percent in HoldsFloor.
constexpr int kSeeds = 100;
/// Of every hundred seeds, for a player who sees through question marks and for one who does not.
constexpr int kFewestClearedSeeing = 98;
constexpr int kFewestClearedBlind = 90;
/// Enough for every continue that a level can offer.
constexpr int kCoins = 100000;

// Once Parse has returned it, seeds is at least 1, a range is in order, templates is empty for a
// range, and json is set for a range alone.
struct Options {
    // The options that set this overwrite each other, so the last one on the command line counts.
    enum class ELevel { Hard, EarlyHard, First, Range };

    ELevel level = ELevel::Hard;
    BoardPlayer::ESight sight = BoardPlayer::ESight::Seeing;
    bool mayContinue = false;
    bool json = false;
    int seeds = kSeeds;
    // Both ends are played, and they mean something with ELevel::Range alone.
    int firstLevel = 0;
    int lastLevel = 0;
    std::vector<std::string> templates;
};

// Takes the text as a whole, so "12x" and an empty text fail. A minus sign is accepted, which
// leaves the check of the range to the callers.
bool ReadNumber(std::string_view a_text, int& o_number) {
    const auto [end, error] = std::from_chars(a_text.data(), a_text.data() + a_text.size(), o_number);
    return error == std::errc{} && end == a_text.data() + a_text.size();
}

/// "A-B", with 0 <= A <= B.
bool ReadRange(std::string_view a_text, int& o_first, int& o_last) {
    // The first dash splits the text: "3-10" gives 3 and 10. In "-5-3" the part before it is empty
    // and fails, and "3--5" gives 3 and -5, which fails the order.
    const std::size_t dash = a_text.find('-');
    return dash != std::string_view::npos && ReadNumber(a_text.substr(0, dash), o_first) &&
           ReadNumber(a_text.substr(dash + 1), o_last) && o_first >= 0 && o_first <= o_last;
}

std::optional<Options> Parse(const std::vector<std::string>& a_words) {
    Options options;
    for (auto word = a_words.begin(); word != a_words.end(); ++word) {
        // An option that lacks its value matches none of the branches that ask for one, and so
        // reaches the refusal of unknown words that start with a dash.
        const bool hasValue = std::next(word) != a_words.end();
        if (*word == "--early") {
            options.level = Options::ELevel::EarlyHard;
        } else if (*word == "--first") {
            options.level = Options::ELevel::First;
        } else if (*word == "--levels" && hasValue) {
            options.level = Options::ELevel::Range;
            if (!ReadRange(*++word, options.firstLevel, options.lastLevel)) return std::nullopt;
        } else if (*word == "--blind") {
            options.sight = BoardPlayer::ESight::Blind;
        } else if (*word == "--continue") {
            options.mayContinue = true;
        } else if (*word == "--json") {
            options.json = true;
        } else if (*word == "--seeds" && hasValue) {
            if (!ReadNumber(*++word, options.seeds) || options.seeds < 1) return std::nullopt;
        } else if (word->starts_with('-')) {
            return std::nullopt;
        } else {
            options.templates.push_back(*word);
        }
    }
    // Checked after the loop, so that the order of the words does not matter.
    const bool isRange = options.level == Options::ELevel::Range;
    if (isRange && !options.templates.empty()) return std::nullopt;
    if (options.json && !isRange) return std::nullopt;
    return options;
}

// The result of all seeds on one level. The means and the slowest win cover cleared trials alone,
// and stay 0 when there are none.
struct Measurement {
    int cleared = 0;
    // Counts lost trials as well as cleared ones.
    int continued = 0;
    double meanMoves = 0;
    double meanWinSeconds = 0;
    double slowestWin = 0;
    bool isHard = false;  ///< As the game marks the level.
    std::vector<std::uint64_t> lostSeeds;
};

/// None when anything went wrong, which is printed.
std::optional<Measurement> Measure(const std::string& a_template, int a_level, const Options& a_options) {
    std::vector<Tavrik::Item> items;
    if (a_options.mayContinue) items.push_back({"Resource", "SOFT", kCoins});
    Measurement measurement;
    int moves = 0;
    double seconds = 0;
    // The seeds start at 1 for each template and level, so a seed listed as lost can be played
    // again by its number.
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(a_options.seeds); ++seed) {
        LevelTrial trial{a_template, {.level = a_level, .items = items, .seed = seed}};
        // The call names no level, so it is made while this seed's trial exists. Each seed
        // overwrites the answer of the one before.
        measurement.isHard = Quelbor::TheGameMode::IsHard();
        const LevelTrial::Result result = trial.Play(a_options.sight, a_options.mayContinue);
        // One problem discards the figures gathered so far, even if this trial was cleared. The
        // message goes to stderr and leaves the table on stdout intact.
        if (const std::vector<std::string> problems = trial.Problems(); !problems.empty()) {
            fmt::print(stderr, "{} at level {}, seed {}: {}\n", a_template, a_level, seed, fmt::join(problems, "; "));
            return std::nullopt;
        }
        measurement.continued += result.continued ? 1 : 0;
        if (!result.cleared) {
            measurement.lostSeeds.push_back(seed);
            continue;
        }
        ++measurement.cleared;
        moves += result.moves;
        seconds += result.seconds;
        measurement.slowestWin = std::max(measurement.slowestWin, result.seconds);
    }
    // At least 1, so that no win gives means of 0 instead of a division by zero. As a double it
    // also keeps fractions: 45 moves in 2 wins are 22.5.
    const double wins = std::max(measurement.cleared, 1);
    measurement.meanMoves = moves / wins;
    measurement.meanWinSeconds = seconds / wins;
    return measurement;
}

bool HoldsFloor(const Measurement& a_measurement, const Options& a_options) {
    const int fewest = a_options.sight == BoardPlayer::ESight::Blind ? kFewestClearedBlind : kFewestClearedSeeing;
    // Compares shares by multiplying across, without rounding. With 50 seeds and sight, 49 clears
    // give 4900 against 98 * 50 = 4900 and hold, while 48 give 4800 and do not.
    return a_measurement.cleared * kSeeds >= fewest * a_options.seeds;
}

/// Each template on one level. Fails when one is cleared too seldom, or when anything went wrong.
int MeasureTemplates(Options& a_options) {
    const std::vector<std::string> shipped = LevelTrial::ShippedTemplates();
    if (a_options.templates.empty()) a_options.templates = shipped;

    fmt::print("| level | template | cleared of {} | mean moves | mean seconds | slowest win | seeds lost |\n",
               a_options.seeds);
    fmt::print("|---|---|---|---|---|---|---|\n");
    bool allHold = true;
    for (const std::string& address : a_options.templates) {
        int level = a_options.level == Options::ELevel::EarlyHard ? kEarlyHardLevel : LevelTrial::kHardLevel;
        if (a_options.level == Options::ELevel::First) {
            // The place in the shipped list is the level number, counted from 0: the third
            // template gets level 2. The search needs the address spelled as in that list.
            const auto place = std::ranges::find(shipped, address);
            if (place == shipped.end()) {
                fmt::print(stderr, "{} is not among the configured templates, so it has no first level\n", address);
                return kUsageError;
            }
            level = static_cast<int>(place - shipped.begin());
        }
        const std::optional<Measurement> measured = Measure(address, level, a_options);
        if (!measured) return EXIT_FAILURE;
        fmt::print("| {} | {} | {} | {:.0f} | {:.0f} | {:.0f} | {} |\n", level, address, measured->cleared,
                   measured->meanMoves, measured->meanWinSeconds, measured->slowestWin,
                   fmt::join(measured->lostSeeds, ", "));
        // Shows each row as soon as it is measured, even when the output goes to a pipe or a file
        // and would otherwise wait in the buffer.
        std::fflush(stdout);
        allHold &= HoldsFloor(*measured, a_options);
    }
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The levels of the range, each with its own template; false when a level that is not marked hard is cleared too
/// seldom, or when anything went wrong.
bool MeasureLevels(const Options& a_options) {
    if (!a_options.json) {
        fmt::print("| level | template | step | hard | cleared of {} | mean seconds of a win | continued |\n",
                   a_options.seeds);
        fmt::print("|---|---|---|---|---|---|---|\n");
    }
    bool allHold = true;
    // Index 1 is for levels marked hard, index 0 for the others. The sums are doubles so that the
    // means keep their fraction.
    double cleared[2] = {};
    int levels[2] = {};
    for (int level = a_options.firstLevel; level <= a_options.lastLevel; ++level) {
        const std::string address = LevelTrial::ShippedTemplateFor(level);
        const std::optional<Measurement> measured = Measure(address, level, a_options);
        if (!measured) return false;
        const int step = Quelbor::StepOf(level);
        // Drops the folder: "Levels/NAME" becomes "NAME". An address without a slash stays whole,
        // because npos + 1 wraps to 0.
        const std::string_view name = std::string_view{address}.substr(address.find('/') + 1);
        if (a_options.json) {
            // One object on a line of its own. Doubled braces print as single ones, so the end of
            // the format is the number followed by the closing brace.
            fmt::print(R"({{"level": {}, "template": "{}", "step": {}, "hard": {}, "seeds": {}, "cleared": {}, )"
                       R"("mean_win_s": {:.1f}}})"
                       "\n",
                       level, name, step, measured->isHard, a_options.seeds, measured->cleared,
                       measured->meanWinSeconds);
        } else {
            fmt::print("| {} | {} | {} | {} | {} | {:.0f} s | {} |\n", level, name, step,
                       measured->isHard ? "hard" : "", measured->cleared, measured->meanWinSeconds,
                       measured->continued);
        }
        std::fflush(stdout);
        cleared[measured->isHard ? 1 : 0] += measured->cleared;
        ++levels[measured->isHard ? 1 : 0];
        // A hard level counts towards the means but cannot fail the run by its clears.
        if (!measured->isHard) allHold &= HoldsFloor(*measured, a_options);
    }
    // Left out with JSON, where a line of prose would break a reader that takes each line as an
    // object.
    if (!a_options.json) {
        // A range may hold no level of one kind, whose mean is then given as 0. Two hard levels
        // with 90 and 95 clears give 92.5.
        const auto mean = [&](int a_hard) { return levels[a_hard] > 0 ? cleared[a_hard] / levels[a_hard] : 0.0; };
        fmt::print("\nmean cleared of {}: hard levels {:.1f} ({} levels), the others {:.1f} ({} levels)\n",
                   a_options.seeds, mean(1), levels[1], mean(0), levels[0]);
    }
    return allHold;
}

}  // namespace

int main(int a_count, char** a_words) {
    // The two pointers are taken as the start and end of a range of words, which leaves out the
    // program's name.
    std::optional<Options> options = Parse({a_words + 1, a_words + a_count});
    if (!options) {
        fmt::print(stderr, kUsage);
        return kUsageError;
    }
    if (options->level != Options::ELevel::Range) return MeasureTemplates(*options);
    return MeasureLevels(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
