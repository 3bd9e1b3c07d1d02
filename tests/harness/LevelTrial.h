#pragma once

#include <string>
#include <vector>

#include "tests/harness/BoardChecker.h"
#include "tests/harness/BoardPlayer.h"
#include "tests/harness/GameDriver.h"

namespace Testing {

/// The game with one template for every level, so that any template can be tried at any level's difficulty.
class LevelTrial {
public:
    struct Result {
        bool cleared = false;
        int moves = 0;
        double seconds = 0;
        bool continued = false;  ///< The time ran out, and the player bought more.
    };

    /// The first hard level past the gentler start of the difficulty curve.
    static constexpr int kHardLevel = 24;
    static constexpr double kSecondsPerMove = 2;

    /// The addresses of the configured templates, in the order of their levels. No game may be running.
    static std::vector<std::string> ShippedTemplates();
    /// The address of the configured template that the game builds for that level. No game may be running.
    static std::string ShippedTemplateFor(int a_level);

    /// Boots into the level of the options.
    LevelTrial(const std::string& a_template, const GameOptions& a_options);

    /// Without boosts, at a move every `kSecondsPerMove`. With `a_mayContinue`, the first time the clock runs out the
    /// player pays for more time, as offered, and plays on; the options must give it the coins.
    Result Play(BoardPlayer::ESight a_sight = BoardPlayer::ESight::Seeing, bool a_mayContinue = false);
    /// Logged errors, and what the board's checker has found.
    std::vector<std::string> Problems();

    GameDriver& Game() { return m_game; }

private:
    std::uint64_t m_seed;
    GameDriver m_game;
    BoardChecker m_checker{m_game};
};

}  // namespace Testing
