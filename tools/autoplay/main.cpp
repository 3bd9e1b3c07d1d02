// Plays the real game headless, by touches alone, and checks the board after every frame.

#include <charconv>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Reflection.h"
#include "tests/harness/SeededRun.h"

namespace {

// Reads the command line into run options, then plays levels one after another through a single
// seeded run, until the asked number is reached or the run reports a problem. The deals, the
// problems and a summary are printed in either case. A lost level does not change the exit status,
// reported problems do. Words that cannot be understood end the program with 2 before anything is
// played.
constexpr const char* kUsage =
    "Usage: autoplay [--seed N] [--levels K] [--from LEVEL] [--pace SECONDS] [--chaos]\n"
    "  --levels  how many to play, won or lost (1)\n"
    "  --from    the first one, counted from 0 (0)\n"
    "  --pace    seconds from one move to the next (as fast as the board allows)\n"
    "  --chaos   adds boosts, stray taps, pauses, time-outs, failing adverts and restarts, and more checks\n";
constexpr int kUsageError = 2;

struct Arguments {
    Testing::RunOptions run;
    int levels = 1;
};

template <class T>
bool ParseAmount(std::string_view a_text, T& o_value) {
    // "12x" gives 12 but stops before the x, so it is refused, as is an empty text. The test for a
    // minus refuses "-3" for signed types too.
    const auto [end, error] = std::from_chars(a_text.begin(), a_text.end(), o_value);
    return error == std::errc{} && end == a_text.end() && !a_text.starts_with('-');
}

std::optional<Arguments> Parse(std::span<char*> a_words) {
    Arguments arguments;
    for (std::size_t i = 0; i < a_words.size(); ++i) {
        const std::string_view name = a_words[i];
        if (name == "--chaos") {
            arguments.run.chaos = true;
            continue;
        }
        // A name at the end of the line gets an empty value, which ParseAmount refuses, so a
        // missing value and an unknown name both end in nullopt.
        const std::string_view value = ++i < a_words.size() ? a_words[i] : "";
        const bool understood = (name == "--seed" && ParseAmount(value, arguments.run.seed)) ||
                                (name == "--levels" && ParseAmount(value, arguments.levels)) ||
                                (name == "--from" && ParseAmount(value, arguments.run.fromLevel)) ||
                                (name == "--pace" && ParseAmount(value, arguments.run.secondsPerMove));
        if (!understood) return std::nullopt;
    }
    return arguments;
}

}  // namespace

int main(int a_count, char** a_words) {
    const std::optional<Arguments> arguments = Parse(std::span{a_words, static_cast<std::size_t>(a_count)}.subspan(1));
    if (!arguments) {
        fmt::print(stderr, kUsage);
        return kUsageError;
    }

    Testing::SeededRun run{arguments->run};
    // The problems are asked for before each level, so the level that caused one still gets its
    // line below.
    for (int i = 0; i < arguments->levels && run.Problems().empty(); ++i) {
        const auto [level, outcome, moves, seconds] = run.PlayNextLevel();
        fmt::print("level {}: {} after {} moves and {:.0f} s\n", level, Engine::EnumName(outcome), moves, seconds);
    }
    for (const auto& [deal, count] : run.Deals()) fmt::print("{}: {} times\n", deal, count);
    for (const std::string& problem : run.Problems()) fmt::print("{}\n", problem);
    fmt::print("{}\n", run.Summary());
    return run.Problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
