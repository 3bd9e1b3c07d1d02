#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/BoardChecker.h"
#include "tests/harness/BoardPlayer.h"
#include "tests/harness/Chaos.h"
#include "tests/harness/GameDriver.h"

namespace Testing {

struct RunOptions {
    std::uint64_t seed = 1;
    int fromLevel = 0;
    double secondsPerMove = 0;
    bool chaos = false;  ///< Adds the mischief, the ledger and the watchdog.
    Engine::HeadlessOptions device;
};

/// A player who boots the real game and plays level after level, with the board checked after every frame.
/// The same options give the same run.
class SeededRun : public Engine::Tracked {
public:
    struct LevelResult {
        int level = 0;
        BoardPlayer::EOutcome outcome = BoardPlayer::EOutcome::Stalled;
        int moves = 0;
        double seconds = 0;
    };

    explicit SeededRun(const RunOptions& a_options);

    /// Finds its way to the next board, and plays that until it is won or the time is up; in chaos, until it is
    /// won or left.
    LevelResult PlayNextLevel();

    /// Violations, logged errors and stalls, each with the seed and the frame.
    const std::vector<std::string>& Problems() const { return m_problems; }
    /// One line of JSON.
    std::string Summary() const;

    GameDriver& Game() { return m_game; }
    /// How often each kind of deal has been made; empty without chaos.
    std::map<std::string, int> Deals() const;

private:
    bool ReachBoard();
    void GoOn();
    BoardPlayer::EOutcome PlayInChaos();
    void CollectProblems();
    void ReportViolation(std::string_view a_violation);
    void Report(std::string_view a_problem);

    std::uint64_t m_seed;
    GameDriver m_game;
    BoardChecker m_checker{m_game};
    BoardPlayer m_player;
    std::optional<Chaos> m_chaos;
    std::vector<std::string> m_problems;
    std::size_t m_boardViolations = 0;
    std::size_t m_violations = 0;
    std::size_t m_errors = 0;
    int m_won = 0;
    int m_lost = 0;
};

}  // namespace Testing
