#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace Quelbor {

/// Levels come in rounds of five: the curve rises over a round's steps, and the last step is hard.
inline constexpr int kLevelsPerRound = 5;
constexpr int StepOf(int a_level) {
    return a_level % kLevelsPerRound;
}
constexpr bool IsHardStep(int a_level) {
    return StepOf(a_level) == kLevelsPerRound - 1;
}

/// The parameters from which a level's lines are drawn.
struct DifficultyData {
    /// The difficulty curve: it rises over five levels and starts again. Logs the record.
    static DifficultyData ForLevel(int a_level);

    std::string ToString() const;
    void Describe(Engine::Fields& a_fields);

    int lockedShelves = 0;             ///< How many of the shelves that carry a chain are locked.
    float emptyChance = 0;             ///< That a line's third slot stays empty; it also narrows the window.
    float unknownChance = 0;           ///< That an id's first ball hides its flag.
    float totallyRandomChance = 0;     ///< That a line is drawn from the whole pool.
    float doubleChance = 0;            ///< That a line's second slot repeats its first.
    int sameIdsAtOnceForceAmount = 0;  ///< The window for every line, unless 0.
    int uids = 0;                      ///< Distinct ids; each is there three times.
};

}  // namespace Quelbor
