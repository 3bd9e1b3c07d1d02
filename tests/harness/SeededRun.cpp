#include "tests/harness/SeededRun.h"

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/QuelborStatics.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;
using EOutcome = BoardPlayer::EOutcome;

SeededRun::SeededRun(const RunOptions& a_options)
    : m_seed(a_options.seed),
      m_game({.level = a_options.fromLevel, .seed = m_seed}),
      m_player(m_game, m_seed, a_options.secondsPerMove) {
    m_game.e_onFrameEnded.Subscribe(*this, &SeededRun::CollectProblems);
}

SeededRun::LevelResult SeededRun::PlayNextLevel() {
    LevelResult result;
    if (ReachBoard()) {
        const int movesBefore = m_player.Moves();
        const double start = Time::Now();
        result.level = GameDriver::Mode().Level();
        result.outcome = m_player.PlayLevel();
        result.moves = m_player.Moves() - movesBefore;
        result.seconds = Time::Now() - start;
    }
    switch (result.outcome) {
        case EOutcome::Won: ++m_won; break;
        case EOutcome::TimedOut: ++m_lost; break;
        case EOutcome::Stalled: Report("the game does not go on"); break;
    }
    return result;
}

bool SeededRun::ReachBoard() {
    if (MergeGameMode* gameMode = MergeGameMode::Instance()) {
        m_game.Advance(2);
        if (gameMode->IsTimedOut()) gameMode->OnLeaveGame();
        QuelborStatics::LoadScene(QuelborStatics::kLevelScene);
    }
    return m_game.EnterLevel();
}

void SeededRun::CollectProblems() {
    while (m_violations < m_checker.Violations().size()) Report(m_checker.Violations()[m_violations++]);
    while (m_errors < m_game.Errors().size()) Report("error: " + m_game.Errors()[m_errors++]);
}

void SeededRun::Report(std::string_view a_problem) {
    m_problems.push_back(fmt::format("seed {}, frame {}: {}", m_seed, m_checker.Frames(), a_problem));
}

std::string SeededRun::Summary() const {
    return fmt::format(
        R"({{"won": {}, "lost": {}, "violations": {}, "errors_logged": {}, "frames": {}, "state_hash": "{:016x}"}})",
        m_won, m_lost, m_violations, m_errors, m_checker.Frames(), m_checker.StateHash());
}

}  // namespace Testing
